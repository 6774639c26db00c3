// Easing curves for tweens: progress 0..1 in, eased progress out.
#pragma once

namespace engine {

enum class Ease { OutQuad, OutBack, Linear, InQuad, InOutQuad, OutCubic };

/// The eased value of progress `t` (0..1). OutBack overshoots slightly before settling at 1.
inline float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    }
    return t;
}

} // namespace engine
