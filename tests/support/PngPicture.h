// Reads a PNG the game saved (`shot`) into memory, for tests that look at what was drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

/// An average colour, 0-255 per channel.
struct MeanColour {
    double r = 0, g = 0, b = 0;
    /// The largest difference of one channel from `other`.
    double DistanceTo(const MeanColour& other) const;
    /// The mean of the three channels.
    double Brightness() const { return (r + g + b) / 3; }
};

/// The pixels of one PNG, as 0xAARRGGBB, row by row.
class PngPicture {
public:
    /// Loads `file`; `Width()` is 0 when it cannot be read.
    explicit PngPicture(const std::filesystem::path& file);
    int Width() const { return width; }
    int Height() const { return height; }
    /// The average colour of the pixels inside x, y, w, h (clipped to the picture).
    MeanColour Mean(int x, int y, int w, int h) const;
    /// The share (0-1) of pixels whose three channels are all at least `level`.
    double ShareAtLeast(int level) const;

private:
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace testing_support
