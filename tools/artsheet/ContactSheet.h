// Laying rasterised art out on one contact-sheet surface.
#pragma once

#include "SvgRaster.h"

#include <filesystem>
#include <vector>

namespace art {

/// Spacing of the sheet.
struct SheetLayout {
    int sheetWidth = 1400;
    int margin = 16;
    int gap = 10;
};

/// Files shown together, starting on a new row; each is drawn at the width for its shape.
struct SheetGroup {
    std::vector<std::filesystem::path> files;
    int squareWidth = 88;
    int tallWidth = 88;
    int wideWidth = 280;
};

/// The width that fits `columns` pictures side by side on the sheet.
int ColumnWidth(const SheetLayout& layout, int columns);

/// Builds a contact sheet: each group flows left to right, wrapping at the sheet width, each picture on a tile
/// so white art stays visible. Files that cannot be rasterised are left out.
SurfacePtr BuildContactSheet(const std::vector<SheetGroup>& groups, const SheetLayout& layout = {});

} // namespace art
