// Asset look-up by relative path or by stem, over an ordered list of asset folders.
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace engine {

namespace {
// Resolves asset names against the roots in order, first as a relative path and then, for names
// without a slash, through an index of file stems. The index is built when a bare name first
// misses as a path and is kept until SetRoots marks it stale, so a file added in between is not
// found by its stem. LoadText reads whatever Find returns as raw bytes.
std::vector<std::filesystem::path> roots;
// Stem index, built on first use of a bare name, per root in order.
std::map<std::string, std::filesystem::path, std::less<>> stemIndex;
bool stemIndexBuilt = false;

void BuildStemIndex() {
    stemIndex.clear();
    for (const auto& root : roots) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            // With ui/icon.png and sfx/icon.wav under one root, "icon" means whichever the walk
            // meets first, and that order is unspecified.
            stemIndex.emplace(it->path().stem().string(), it->path()); // first root, first path wins
        }
    }
    stemIndexBuilt = true;
}
} // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> newRoots) {
    roots = std::move(newRoots);
    stemIndexBuilt = false;
}

const std::vector<std::filesystem::path>& Resources::Roots() { return roots; }

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    for (const auto& root : roots) {
        auto candidate = root / std::filesystem::path(name);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    if (!stemIndexBuilt) BuildStemIndex();
    // Keys lack the extension: "click" can find sfx/click.wav, but "click.wav" does not match it
    // here.
    auto it = stemIndex.find(name);
    if (it == stemIndex.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto file = Find(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace engine
