// PNG reading through SDL_image for the tests.
#include "PngPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace testing_support {

// Loads an image into one flat array of 32-bit pixels and answers colour questions about it. All
// SDL work happens in the constructor, which leaves the size at 0 when a step fails; the queries
// read only the array and then give zeros.
double MeanColour::DistanceTo(const MeanColour& other) const {
    return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
}

PngPicture::PngPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return;
    // One packed format lets the queries use fixed shifts whatever the file's own format.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return;
    width = argb->w;
    height = argb->h;
    pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // `pitch` is a row's length in bytes and may exceed width * 4, so rows are copied one by
        // one to drop the padding.
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                           size_t(y) * size_t(argb->pitch));
        std::copy(row, row + width, pixels.begin() + size_t(y) * size_t(width));
    }
    SDL_FreeSurface(argb);
}

MeanColour PngPicture::Mean(int x, int y, int w, int h) const {
    // A rectangle wholly outside becomes empty and gives black: at width 100, x = 120 and w = 10
    // make x0 = x1 = 100.
    int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
    MeanColour mean;
    double count = 0;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            std::uint32_t p = pixels[size_t(py) * size_t(width) + size_t(px)];
            mean.r += (p >> 16) & 0xFF;
            mean.g += (p >> 8) & 0xFF;
            mean.b += p & 0xFF;
            ++count;
        }
    if (count > 0) {
        mean.r /= count;
        mean.g /= count;
        mean.b /= count;
    }
    return mean;
}

double PngPicture::ShareAtLeast(int level) const {
    if (pixels.empty()) return 0;
    auto bright = std::count_if(pixels.begin(), pixels.end(), [level](std::uint32_t p) {
        return int((p >> 16) & 0xFF) >= level && int((p >> 8) & 0xFF) >= level && int(p & 0xFF) >= level;
    });
    return double(bright) / double(pixels.size());
}

} // namespace testing_support
