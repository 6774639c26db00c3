// Finding SVG art files and the asset names documented in Markdown.
#include "AssetList.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace art {

// Collects SVG files from a folder, asset names from Markdown text and picture sizes from SVG
// text. The text readers load the whole file through ReadText and search it with regular
// expressions. A file that cannot be opened reads as empty text, so they return no names or a zero
// size instead of an error.
std::vector<std::filesystem::path> FindSvgFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) {
        // The extension is compared exactly, so a file ending in ".SVG" is left out.
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps results the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FindAssetNames(const std::string& content) {
    static const std::regex name("`(assets/art/[A-Za-z0-9_./-]+\\.svg)`");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), name); it != std::sregex_iterator(); ++it) {
        // Group 1 is the path without its back quotes.
        std::string found = (*it)[1].str();
        if (std::find(names.begin(), names.end(), found) == names.end()) names.push_back(found);
    }
    return names;
}

// The number of leading '#' of a Markdown heading line, 0 for any other line.
size_t HeadingLevel(const std::string& line) {
    // "## UI" gives 2, but "##UI" gives 0 for lack of a space. An empty line or one of only '#'
    // finds no other character and also gives 0.
    const size_t level = line.find_first_not_of('#');
    return (level > 0 && level != std::string::npos && line[level] == ' ') ? level : 0;
}

} // namespace

std::vector<std::string> ReadDocumentedAssets(const std::filesystem::path& markdownFile) {
    return FindAssetNames(ReadText(markdownFile));
}

std::vector<std::string> ReadDocumentedAssets(const std::filesystem::path& markdownFile, const std::string& heading) {
    std::stringstream lines(ReadText(markdownFile));
    const size_t level = HeadingLevel(heading);
    std::string section;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (inside) {
            const size_t lineLevel = HeadingLevel(line);
            // Under a level 2 heading, a "###" line stays in the section while the next "##" or
            // "#" line ends it.
            if (lineLevel > 0 && lineLevel <= level) break;
            section += line + "\n";
        } else if (line == heading) {
            inside = true;
        }
    }
    return FindAssetNames(section);
}

ViewBoxSize ReadViewBox(const std::filesystem::path& file) {
    const std::string content = ReadText(file);
    // The first two numbers may be negative, the size may not: "0 0 24 32" gives width 24 and
    // height 32.
    static const std::regex viewBox("viewBox=\"\\s*([-0-9.]+)[\\s,]+([-0-9.]+)[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*\"");
    std::smatch match;
    if (!std::regex_search(content, match, viewBox)) return {};
    return {std::stod(match[3].str()), std::stod(match[4].str())};
}

} // namespace art
