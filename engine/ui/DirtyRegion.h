// The parts of the output a frame changed: a few whole-pixel rectangles, merged as they are added.
#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

/// Rectangles of output pixels to redraw. Overlapping rectangles merge; past `maxRects` the two whose union adds
/// the least area merge, so a frame never redraws more pieces than that.
class DirtyRegion {
public:
    static constexpr size_t maxRects = 6;

    /// Starts again for an output of `width`×`height` pixels.
    void Reset(int width, int height);
    /// Adds what `area` touches (rounded out to whole pixels and padded by one, then kept on the output).
    void Add(const Rect& area);
    /// The whole output is to be redrawn.
    void AddAll();
    bool Empty() const { return rects.empty(); }
    /// Whether the rectangles cover the whole output, or so much of it that one redraw of everything costs less.
    bool MostlyAll() const;
    const std::vector<Rect>& Rects() const { return rects; }

private:
    void MergeOverlaps();

    std::vector<Rect> rects;
    int width = 0;
    int height = 0;
};

} // namespace engine
