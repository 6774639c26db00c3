// Relative luminance and contrast ratio of colours.
#include "game/ingame/Contrast.h"

#include <algorithm>
#include <cmath>

namespace ingame {

namespace {
// Converts sRGB channels to linear light to measure how far apart two colours are, if wanted after
// simulating a colour vision deficiency. The three-argument ContrastRatio sends both colours
// through Simulate and passes the results to the two-argument one. Luminance ignores alpha, so a
// translucent colour has to be flattened with Over before it is measured.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Encode(float linear) {
    // The matrices have negative weights and some above 1: pure green under protanopia gives red
    // 1.052583 and blue -0.048116, which become 1 and 0 here.
    linear = std::clamp(linear, 0.f, 1.f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

using Matrix = float[3][3];
// Each row sums to about 1, so white and greys pass through almost unchanged.
constexpr Matrix kProtanopia = {
    {0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};
constexpr Matrix kDeuteranopia = {
    {0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};
} // namespace

engine::Color Simulate(engine::Color color, Vision vision) {
    if (vision == Vision::Normal) return color;
    const Matrix& m = vision == Vision::Protanopia ? kProtanopia : kDeuteranopia;
    const float in[3] = {Linear(color.r), Linear(color.g), Linear(color.b)};
    float out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = Encode(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return {out[0], out[1], out[2], color.a};
}

float ContrastRatio(engine::Color a, engine::Color b, Vision vision) {
    return ContrastRatio(Simulate(a, vision), Simulate(b, vision));
}

float RelativeLuminance(engine::Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and equal
// colours give 1.
float ContrastRatio(engine::Color a, engine::Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Over(engine::Color top, engine::Color bottom) {
    float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

} // namespace ingame
