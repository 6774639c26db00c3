// Finding SVG art files and the asset names documented in Markdown.
#include "AssetList.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace art {

std::vector<std::filesystem::path> FindSvgFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ReadDocumentedAssets(const std::filesystem::path& markdownFile) {
    std::ifstream in(markdownFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    static const std::regex name("`(assets/art/[A-Za-z0-9_./-]+\\.svg)`");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), name); it != std::sregex_iterator(); ++it) {
        std::string found = (*it)[1].str();
        if (std::find(names.begin(), names.end(), found) == names.end()) names.push_back(found);
    }
    return names;
}

ViewBoxSize ReadViewBox(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    static const std::regex viewBox("viewBox=\"\\s*([-0-9.]+)[\\s,]+([-0-9.]+)[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*\"");
    std::smatch match;
    if (!std::regex_search(content, match, viewBox)) return {};
    return {std::stod(match[3].str()), std::stod(match[4].str())};
}

} // namespace art
