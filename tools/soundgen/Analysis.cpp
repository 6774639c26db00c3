// Level, seam and spectrum measurements; the spectrum uses a small iterative radix-2 FFT.
#include "tools/soundgen/Analysis.h"

#include "tools/soundgen/Processor.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace soundgen {

namespace {
// Measures rendered sound in two ways: by sample jumps, inside the buffer or where a loop wraps,
// and by its average spectrum. PowerSpectrum runs this in-place transform on overlapping windows,
// and BandShare, Centroid and StrongestHz read the result. They get no window size and recover the
// frequencies from the vector's length through BinHz, so they need the complete spectrum, not a
// slice. The transform works only for lengths that are a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the samples in bit-reversed order, which the merging passes below rely on. j counts
    // upwards with its bits mirrored: for n = 8, index 1 swaps with 4 and 3 with 6. The test i < j
    // swaps each pair once; otherwise the second visit would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass merges neighbouring transforms of len / 2 into one of len, until a single one
    // covers the whole vector.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// A spectrum of `bins` entries comes from windows of 2 * (bins - 1) frames. For 2049 bins that is
// 4096 frames, so bin 1 lies near 10.8 Hz and the last at 22050 Hz. Needs at least two bins.
double BinHz(std::size_t bin, std::size_t bins) {
    return static_cast<double>(bin) * SampleRate / (2.0 * static_cast<double>(bins - 1));
}
} // namespace

std::vector<float> StepSizes(const AudioBuffer& buffer) {
    std::vector<float> out;
    // Also keeps Frames() - 1 below from wrapping round on an empty buffer.
    if (buffer.Frames() < 2) return out;
    out.reserve(2 * (buffer.Frames() - 1));
    for (std::size_t i = 1; i < buffer.Frames(); ++i) {
        out.push_back(std::fabs(buffer.left[i] - buffer.left[i - 1]));
        out.push_back(std::fabs(buffer.right[i] - buffer.right[i - 1]));
    }
    return out;
}

// Takes its own copy because nth_element reorders it. The rank is rounded down: for ten values and
// a share of 0.95, 8.55 becomes index 8, the second largest.
float Quantile(std::vector<float> values, double share) {
    if (values.empty()) return 0.0f;
    const auto rank = static_cast<std::size_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

float SeamStep(const AudioBuffer& buffer) {
    if (buffer.Frames() < 2) return 0.0f;
    const std::size_t last = buffer.Frames() - 1;
    return std::max(std::fabs(buffer.left[0] - buffer.left[last]), std::fabs(buffer.right[0] - buffer.right[last]));
}

float SeamClick(const AudioBuffer& loop) {
    if (loop.Frames() < 1024) return 0.0f;
    // Filters a copy, so the caller's loop stays as it is, and gives it the Wrap edge whatever
    // mode the loop has.
    AudioBuffer treble(loop.Frames(), Edge::Wrap);
    treble.left = loop.left;
    treble.right = loop.right;
    StereoFilter first(FilterType::HighPass, 7000.0);
    StereoFilter second(FilterType::HighPass, 7000.0);
    ProcessBuffer(first, treble, 1.0);
    ProcessBuffer(second, treble, 1.0);
    const std::size_t near = 64;
    float atSeam = 0.0f;
    float elsewhere = 0.0f;
    for (std::size_t i = 0; i < treble.Frames(); ++i) {
        const float v = std::max(std::fabs(treble.left[i]), std::fabs(treble.right[i]));
        // Covers 64 frames on both sides of the seam, about 1.45 ms each. In the shortest accepted
        // loop, 1024 frames, these are 0 to 63 and 960 to 1023.
        const bool nearSeam = i < near || i + near >= treble.Frames();
        (nearSeam ? atSeam : elsewhere) = std::max(nearSeam ? atSeam : elsewhere, v);
    }
    return elsewhere > 0.0f ? atSeam / elsewhere : 0.0f;
}

std::vector<double> PowerSpectrum(const AudioBuffer& buffer, std::size_t size) {
    std::vector<double> power(size / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(size);
    std::size_t windows = 0;
    // Windows overlap by half: 8192 frames with size 4096 give starts 0, 2048 and 4096. Frames
    // after the last whole window are not measured, and a buffer shorter than one window yields
    // all zeros.
    for (std::size_t start = 0; start + size <= buffer.Frames(); start += size / 2, ++windows) {
        for (std::size_t i = 0; i < size; ++i) {
            // The Hann weight falls to zero at the window's ends, so the cut edges don't smear
            // power across the bins.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / size);
            frame[i] = 0.5 * (buffer.left[start + i] + buffer.right[start + i]) * hann;
        }
        Fft(frame);
        for (std::size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(frame[k]);
    }
    if (windows > 0) {
        for (double& p : power)
            p /= static_cast<double>(windows);
    }
    return power;
}

double BandShare(const std::vector<double>& spectrum, double lowHz, double highHz) {
    double total = 0.0;
    double band = 0.0;
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        total += spectrum[k];
        const double hz = BinHz(k, spectrum.size());
        // The upper limit is excluded, so adjoining bands never count a bin twice.
        if (hz >= lowHz && hz < highHz) band += spectrum[k];
    }
    return total > 0.0 ? band / total : 0.0;
}

double Centroid(const std::vector<double>& spectrum) {
    double total = 0.0;
    double weighted = 0.0;
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        total += spectrum[k];
        weighted += spectrum[k] * BinHz(k, spectrum.size());
    }
    return total > 0.0 ? weighted / total : 0.0;
}

double StrongestHz(const std::vector<double>& spectrum) {
    if (spectrum.size() < 2) return 0.0;
    // Starts at bin 1 because bin 0 holds the constant offset, which is not a tone.
    const auto it = std::max_element(spectrum.begin() + 1, spectrum.end());
    return BinHz(static_cast<std::size_t>(it - spectrum.begin()), spectrum.size());
}

} // namespace soundgen
