// The covering size and the visible part of a cover picture.
#include "engine/ui/CoverCrop.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A size within a thousandth of a whole pixel is that pixel: a full-screen rectangle laid out through the canvas
// scale comes back as 539.9999 or 540.0001, and both must ask for the same picture.
float Snap(float v) {
    float whole = std::round(v);
    return std::fabs(v - whole) < 1e-3f ? whole : v;
}
} // namespace

CoverCrop CoverPart(float aspect, const Rect& dst, Vec2 focus) {
    float dw = Snap(dst.w), dh = Snap(dst.h);
    int w = std::max(1, int(std::ceil(std::max(dw, Snap(dh * aspect)))));
    float tw = float(w), th = std::max(1.f, std::round(float(w) / aspect));
    float scale = std::max(dw / tw, dh / th);
    float sw = std::min(tw, std::round(dw / scale)), sh = std::min(th, std::round(dh / scale));
    Rect part{std::round(std::clamp(focus.x * tw - sw / 2, 0.f, tw - sw)),
              std::round(std::clamp(focus.y * th - sh / 2, 0.f, th - sh)), sw, sh};
    return {w, int(th), part};
}

} // namespace engine
