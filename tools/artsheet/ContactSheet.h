// Laying rasterised art out on one contact-sheet surface.
#pragma once

#include "SvgRaster.h"

#include <filesystem>
#include <vector>

namespace art {

/// How the sheet is laid out: illustrations in a grid on top, interface art in rows below.
struct SheetLayout {
    int sheetWidth = 1400;
    int margin = 16;
    int gap = 10;
    int illustColumns = 7;
    int iconSize = 88;
    int wideWidth = 280;
};

/// Builds a contact sheet: the illustrations first (each drawn at the column width), then every other file
/// (square ones at the icon size, others at the wide width), each on a tile so white art stays visible.
SurfacePtr BuildContactSheet(const std::vector<std::filesystem::path>& illustrations,
                             const std::vector<std::filesystem::path>& interfaceArt, const SheetLayout& layout = {});

} // namespace art
