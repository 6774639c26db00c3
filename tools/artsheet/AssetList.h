// Finding the game's SVG art files and reading the names listed in the art documentation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// Every `.svg` file under `dir` (recursively), sorted by path.
std::vector<std::filesystem::path> FindSvgFiles(const std::filesystem::path& dir);

/// The asset paths named in a Markdown document: every back-quoted word that starts with "assets/art/" and ends
/// with ".svg", in order of appearance, without duplicates.
std::vector<std::string> ReadDocumentedAssets(const std::filesystem::path& markdownFile);

/// The width and height of an SVG file's viewBox; {0, 0} when the file has none.
struct ViewBoxSize {
    double width = 0;
    double height = 0;
};
ViewBoxSize ReadViewBox(const std::filesystem::path& file);

} // namespace art
