// Merging of the changed rectangles of a frame.
#include "engine/ui/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
// The comparisons are inclusive, so rectangles that share only an edge or a corner also touch:
// {0,0,10,10} and {10,0,5,10} do.
bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
float Area(const Rect& r) { return r.w * r.h; }
} // namespace

void DirtyRegion::Reset(int w, int h) {
    rects.clear(); // keeps its capacity: an idle frame allocates nothing
    width = w;
    height = h;
}

void DirtyRegion::AddAll() {
    rects.clear();
    rects.push_back({0, 0, float(width), float(height)});
}

void DirtyRegion::Add(const Rect& area) {
    // Written as a negated test so that a NaN size is rejected along with zero and negative ones.
    if (!(area.w > 0 && area.h > 0)) return;
    // For x = 10.3 and w = 5.2 the span becomes 9 to 17: floor and ceil give 10 and 16, then one
    // pixel of padding each side.
    float x0 = std::max(0.f, std::floor(area.x) - 1), y0 = std::max(0.f, std::floor(area.y) - 1);
    float x1 = std::min(float(width), std::ceil(area.x + area.w) + 1);
    float y1 = std::min(float(height), std::ceil(area.y + area.h) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    rects.push_back({x0, y0, x1 - x0, y1 - y0});
    MergeOverlaps();
    while (rects.size() > maxRects) {
        // The pair whose union grows the covered area least.
        size_t bestI = 0, bestJ = 1;
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Never negative in exact arithmetic, since MergeOverlaps has left no two
                // rectangles touching.
                float growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < best) best = growth, bestI = i, bestJ = j;
            }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + std::ptrdiff_t(bestJ));
        // The union may now reach rectangles that neither part touched.
        MergeOverlaps();
    }
}

void DirtyRegion::MergeOverlaps() {
    // Each merge restarts the scan, because the grown rectangle can touch ones already passed; it
    // ends because every merge removes one.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (Touch(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
}

bool DirtyRegion::MostlyAll() const {
    float covered = 0;
    for (auto& r : rects)
        covered += Area(r);
    // The plain sum counts no pixel twice, as the stored rectangles are disjoint. At 540×960 the
    // threshold is 311040 pixels.
    return covered >= 0.6f * float(width) * float(height);
}

} // namespace engine
