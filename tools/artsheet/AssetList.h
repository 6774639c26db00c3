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

/// The asset paths named (as above) under one Markdown heading: from the line that equals `heading` up to the next
/// heading of the same or a higher level. Empty when the heading is missing.
std::vector<std::string> ReadDocumentedAssets(const std::filesystem::path& markdownFile, const std::string& heading);

/// The width and height of an SVG file's viewBox; {0, 0} when the file has none.
struct ViewBoxSize {
    double width = 0;
    double height = 0;
};
ViewBoxSize ReadViewBox(const std::filesystem::path& file);

} // namespace art
