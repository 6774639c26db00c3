// Envelope shapes: a raised-cosine attack, exponential decay, and a quadratic release to zero.
#include "tools/soundgen/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// The held part of the envelope, ignoring the release.
float HeldLevel(const Adsr& env, double t) {
    if (t <= 0.0) return 0.0f;
    if (t < env.attack) return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / env.attack));
    const double d = t - env.attack;
    if (env.decay <= 0.0) return env.sustain;
    // Exponential approach to the sustain level; after `decay` seconds only 1/e^4 of the gap remains.
    return env.sustain + (1.0f - env.sustain) * static_cast<float>(std::exp(-4.0 * d / env.decay));
}
} // namespace

float Adsr::Level(double t, double gate) const {
    if (t < gate) return HeldLevel(*this, t);
    if (t >= gate + release) return 0.0f;
    const float atGate = HeldLevel(*this, gate);
    if (release <= 0.0) return 0.0f;
    const double r = (t - gate) / release;
    if (r >= 1.0) return 0.0f;
    return atGate * static_cast<float>((1.0 - r) * (1.0 - r));
}

float Strike(double t, double attack, double tau) {
    if (t <= 0.0) return 0.0f;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    return static_cast<float>(rise * std::exp(-t / tau));
}

} // namespace soundgen
