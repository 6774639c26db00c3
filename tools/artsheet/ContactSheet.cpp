// Contact-sheet layout: places rasterised SVGs on tiles, group by group, row by row.
#include "ContactSheet.h"

#include "AssetList.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Builds the sheet in two passes, because its height is known only once all rows are placed. The
// first pass rasterises each group and assigns rectangles; the second creates the surface and
// draws a tile and a picture into each rectangle. Placed owns its picture between the two.
struct Placed {
    SurfacePtr picture;
    SDL_Rect rect;
};

void FillRect(SDL_Surface& sheet, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b) {
    SDL_FillRect(&sheet, &rect, SDL_MapRGBA(sheet.format, r, g, b, 255));
}

// Flows pictures left to right from `top`, wrapping at the sheet width; returns the y below the last row.
int FlowRows(std::vector<Placed>& pictures, const SheetLayout& layout, int top) {
    int x = layout.margin;
    int y = top;
    int rowHeight = 0;
    for (auto& placed : pictures) {
        const int w = placed.picture->w;
        const int h = placed.picture->h;
        // With the default layout the right limit is 1384, so 14 pictures of width 88 fit in a
        // row. The second condition lets a picture wider than the sheet stay at the start of a row
        // instead of wrapping forever onto a fresh one.
        if (x + w > layout.sheetWidth - layout.margin && x > layout.margin) {
            x = layout.margin;
            y += rowHeight + layout.gap;
            rowHeight = 0;
        }
        placed.rect = {x, y, w, h};
        x += w + layout.gap;
        rowHeight = std::max(rowHeight, h);
    }
    return y + rowHeight;
}

std::vector<Placed> Rasterise(const SheetGroup& group) {
    std::vector<Placed> out;
    for (const auto& file : group.files) {
        const ViewBoxSize box = ReadViewBox(file);
        // A file without a viewBox has size 0 by 0, which is neither square nor tall, so it gets
        // the wide width.
        const bool square = box.width > 0 && std::abs(box.width - box.height) < 0.5;
        const bool tall = box.height > box.width * 1.2;
        const int width = square ? group.squareWidth : (tall ? group.tallWidth : group.wideWidth);
        if (SurfacePtr picture = RasteriseSvgFile(file, width)) out.push_back({std::move(picture), {}});
    }
    return out;
}

} // namespace

int ColumnWidth(const SheetLayout& layout, int columns) {
    columns = std::max(1, columns);
    // Rounds down so the last column still fits: 7 columns on the default sheet give (1400 - 32 -
    // 60) / 7 = 186.
    return (layout.sheetWidth - 2 * layout.margin - (columns - 1) * layout.gap) / columns;
}

SurfacePtr BuildContactSheet(const std::vector<SheetGroup>& groups, const SheetLayout& layout) {
    std::vector<std::vector<Placed>> placedGroups;
    int y = layout.margin;
    for (const auto& group : groups) {
        std::vector<Placed> placed = Rasterise(group);
        if (placed.empty()) continue;
        y = FlowRows(placed, layout, y) + layout.margin * 2;
        placedGroups.push_back(std::move(placed));
    }
    // Takes back one of the two margins added after the last group: one row of height 88 gives y =
    // 136 and a height of 120. With no pictures the height is 32.
    const int height = std::max(y - layout.margin, 2 * layout.margin);

    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, layout.sheetWidth, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return nullptr;
    FillRect(*sheet, {0, 0, sheet->w, sheet->h}, 14, 20, 44);
    for (auto& group : placedGroups) {
        for (auto& placed : group) {
            FillRect(*sheet, placed.rect, 38, 50, 96);
            SDL_SetSurfaceBlendMode(placed.picture.get(), SDL_BLENDMODE_BLEND);
            // SDL writes the clipped area back into the rectangle, so the tile has to be filled
            // before this call.
            SDL_BlitSurface(placed.picture.get(), nullptr, sheet.get(), &placed.rect);
        }
    }
    return sheet;
}

} // namespace art
