// Rasterising SVG files with SDL2_image's built-in SVG support.
#include "SvgRaster.h"

#include <SDL_image.h>

#include <unordered_set>

namespace art {

// Turns SVG files into surfaces with one fixed pixel layout and measures such surfaces. The two
// counting functions read four bytes per pixel through PixelAt, so they need the RGBA32 format
// that RasteriseSvgFile converts to.
SurfacePtr RasteriseSvgFile(const std::filesystem::path& file, int width) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw == nullptr) {
        SDL_Log("cannot open %s: %s", file.string().c_str(), SDL_GetError());
        return nullptr;
    }
    // Height 0 lets the loader derive it from the aspect ratio.
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, width, 0));
    // The loader leaves the stream open, so it is closed here, before the check, for success and
    // failure alike.
    SDL_RWclose(rw);
    if (!raw) {
        SDL_Log("cannot rasterise %s: %s", file.string().c_str(), SDL_GetError());
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) SDL_Log("cannot convert %s: %s", file.string().c_str(), SDL_GetError());
    return rgba;
}

namespace {

const Uint8* PixelAt(const SDL_Surface& surface, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width times 4.
    return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
}

} // namespace

long CountOpaquePixels(const SDL_Surface& surface, Uint8 alphaThreshold) {
    long count = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (PixelAt(surface, x, y)[3] > alphaThreshold) ++count;
        }
    }
    return count;
}

int CountDistinctColours(const SDL_Surface& surface, int limit) {
    std::unordered_set<Uint32> colours;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const Uint8* p = PixelAt(surface, x, y);
            // Fully transparent pixels show no colour, so their stored values must not count.
            if (p[3] == 0) continue;
            colours.insert(Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | Uint32(p[2]));
            // A result equal to the limit means at least that many colours.
            if (static_cast<int>(colours.size()) >= limit) return limit;
        }
    }
    return static_cast<int>(colours.size());
}

} // namespace art
