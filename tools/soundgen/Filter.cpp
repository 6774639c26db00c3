// Biquad coefficients from the audio-EQ cookbook, in direct form I with double-precision state.
#include "tools/soundgen/Filter.h"

#include "tools/soundgen/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Biquad::Biquad(FilterType filterType, double hz, double quality) : type(filterType), q(quality) { Tune(hz); }

void Biquad::Tune(double hz) {
    // Keeps w strictly between 0 and pi, so for a positive q alpha stays above zero and a0 above
    // one, and the divisions below are always defined.
    hz = std::clamp(hz, 10.0, 0.45 * SampleRate);
    const double w = 2.0 * std::numbers::pi * hz / SampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (type) {
    case FilterType::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = (1.0 - cw) / 2.0;
        break;
    case FilterType::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = (1.0 + cw) / 2.0;
        break;
    case FilterType::BandPass: // peak gain of one at the centre
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing everything by a0 here spares Process that term. The three responses differ only in
    // b0 to b2.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older slot must take the previous value before the newer one is overwritten. The
    // unrounded y is what feeds back.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

} // namespace soundgen
