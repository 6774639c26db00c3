// Relative luminance and contrast ratio of colours.
#include "game/ingame/Contrast.h"

#include <array>
#include <cmath>

#include <algorithm>
#include <cmath>

namespace ingame {

namespace {
// Measures how well two colours can be told apart, by luminance ratio or by CIELAB distance.
// Channels are linearised before any weighting, since luminance and the vision matrices work on
// linear light. The ratio under a vision deficiency simulates both colours first, then uses the
// plain ratio. Alpha plays no part in these measures, so a translucent colour has to go through
// Over beforehand.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Encode(float linear) {
    // The matrices can leave the 0 to 1 range: pure green under protanopia gives red 1.053 and
    // blue -0.048, which become 1 and 0.
    linear = std::clamp(linear, 0.f, 1.f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

using Matrix = float[3][3];
// Each row sums to 1 within rounding, so greys come out practically unchanged.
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

float ContrastRatio(engine::Color a, engine::Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Putting the larger luminance on top makes the argument order irrelevant: black and white
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

// CIELAB of an opaque sRGB colour, D65 white.
std::array<float, 3> Lab(engine::Color color) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(color.r);
    const float g = linear(color.g);
    const float b = linear(color.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // Near black the cube root gives way to a straight line; at the threshold 216/24389 both yield
    // 6/29, so there is no jump.
    auto f = [](float t) { return t > 216.f / 24389.f ? std::cbrt(t) : (24389.f / 27.f * t + 16.f) / 116.f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

float DeltaE76(engine::Color a, engine::Color b) {
    const auto la = Lab(a);
    const auto lb = Lab(b);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

engine::Color Over(engine::Color top, engine::Color bottom) {
    float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

} // namespace ingame
