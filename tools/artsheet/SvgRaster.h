// Rasterising SVG files to RGBA surfaces at a given width, the way the game draws its art.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace art {

/// Frees an SDL surface; lets surfaces live in a std::unique_ptr.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Rasterises an SVG file at the given pixel width (height follows the picture's aspect) into a 32-bit RGBA
/// surface; returns null and logs the SDL error when the file cannot be read or drawn.
SurfacePtr RasteriseSvgFile(const std::filesystem::path& file, int width);

/// Counts the pixels of an RGBA32 surface whose alpha is above the given threshold.
long CountOpaquePixels(const SDL_Surface& surface, Uint8 alphaThreshold = 0);

/// Counts distinct colours among the opaque pixels of an RGBA32 surface (at most `limit`, to stay cheap).
int CountDistinctColours(const SDL_Surface& surface, int limit = 64);

} // namespace art
