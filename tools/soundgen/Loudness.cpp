// K-weighting filters computed for the sample rate, and the windowed mean squares of the two channels.
#include "tools/soundgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

namespace {
// Second-order section with two delay values. Coefficients come already divided by a0, and the
// state starts at zero, so each signal needs its own instance.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // z1 takes the old z2, so it must be updated before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of BS.1770's K-weighting for any rate: a high shelf (+4 dB above ~1.7 kHz) and a high-pass.
Biquad Shelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / SampleRate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad HighPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / SampleRate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to zero, so a constant offset in the signal adds nothing once the filter
    // settles.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted power (sum of both channels' squares) of every frame.
std::vector<double> WeightedPower(const AudioBuffer& buffer, double gain, std::size_t padTo) {
    // Padding to `padTo` guarantees callers at least one full window, even for an empty buffer.
    std::vector<double> power(std::max(buffer.Frames(), padTo), 0.0);
    for (const auto* channel : {&buffer.left, &buffer.right}) {
        // Fresh filters for each channel keep the left channel's ringing out of the right.
        Biquad shelf = Shelf();
        Biquad pass = HighPass();
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double x = i < channel->size() ? (*channel)[i] * gain : 0.0;
            const double y = pass.Step(shelf.Step(x));
            power[i] += y * y;
        }
    }
    return power;
}

// The floor keeps the logarithm finite: pure silence gives about -120.7 rather than minus
// infinity.
double Lufs(double meanPower) { return -0.691 + 10.0 * std::log10(std::max(meanPower, 1e-12)); }

// Mean power of windows of `window` frames every `hop` frames.
std::vector<double> WindowPowers(const std::vector<double>& power, std::size_t window, std::size_t hop) {
    std::vector<double> out;
    // Running sums make each window a single subtraction, however much the windows overlap.
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i)
        prefix[i + 1] = prefix[i] + power[i];
    // Only whole windows count; a shorter remainder at the end is dropped. One second in 400 ms
    // windows every 100 ms gives seven.
    for (std::size_t start = 0; start + window <= power.size(); start += hop)
        out.push_back((prefix[start + window] - prefix[start]) / static_cast<double>(window));
    return out;
}

constexpr std::size_t Window = SampleRate * 4 / 10;
} // namespace

double MomentaryMaxLufs(const AudioBuffer& buffer, double gain) {
    const std::vector<double> windows = WindowPowers(WeightedPower(buffer, gain, Window), Window, SampleRate / 100);
    return Lufs(*std::max_element(windows.begin(), windows.end()));
}

double IntegratedLufs(const AudioBuffer& buffer, double gain) {
    const std::vector<double> blocks = WindowPowers(WeightedPower(buffer, gain, Window), Window, Window / 4);
    std::vector<double> loud;
    for (double p : blocks)
        if (Lufs(p) > -70.0) loud.push_back(p);
    // With no block above the absolute gate there is nothing to average, so the gate level itself
    // is returned.
    if (loud.empty()) return -70.0;
    double mean = 0;
    for (double p : loud)
        mean += p;
    // The mean is taken over powers, not decibels. Blocks at -20 and -40 average to about -23,
    // which puts the gate near -33: the quieter one drops out and the result is -20.
    const double relativeGate = Lufs(mean / static_cast<double>(loud.size())) - 10.0;
    double sum = 0;
    std::size_t count = 0;
    for (double p : loud) {
        if (Lufs(p) <= relativeGate) continue;
        sum += p;
        ++count;
    }
    return Lufs(sum / static_cast<double>(std::max<std::size_t>(count, 1)));
}

} // namespace soundgen
