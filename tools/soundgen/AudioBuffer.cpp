// Stereo float buffer: wrapped or clipped writes, mixing, levels and normalisation.
#include "tools/soundgen/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace soundgen {

// Holds two channels of equal length and sums sound into them. Mix sends its frames through Add,
// the one place where the edge mode decides between dropping and wrapping; the level and fade
// methods then rework the samples in place. Sums are not limited here, so levels can pass full
// scale until Normalise or Scale brings them down.
AudioBuffer::AudioBuffer(std::size_t frames, Edge edgeMode) : left(frames, 0.0f), right(frames, 0.0f), edge(edgeMode) {}

void AudioBuffer::Add(long long frame, float l, float r) {
    const auto size = static_cast<long long>(Frames());
    if (size == 0) return;
    if (frame < 0 || frame >= size) {
        if (edge == Edge::Clip) return;
        // The remainder keeps the sign of the frame, hence the correction after it: in a buffer of
        // 100 frames, 250 lands on 50, while -30 stays -30 and becomes 70.
        frame %= size;
        if (frame < 0) frame += size;
    }
    left[static_cast<std::size_t>(frame)] += l;
    right[static_cast<std::size_t>(frame)] += r;
}

void AudioBuffer::Mix(const AudioBuffer& other, float gain, long long offset) {
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        Add(offset + static_cast<long long>(i), other.left[i] * gain, other.right[i] * gain);
    }
}

void AudioBuffer::Scale(float gain) {
    for (auto& s : left)
        s *= gain;
    for (auto& s : right)
        s *= gain;
}

float AudioBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : left)
        peak = std::max(peak, std::fabs(s));
    for (float s : right)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioBuffer::Rms() const {
    if (Frames() == 0) return 0.0f;
    // Summed in double, since a float total would lose small squares over a long buffer.
    double sum = 0.0;
    for (float s : left)
        sum += static_cast<double>(s) * s;
    for (float s : right)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(Frames()))));
}

void AudioBuffer::Normalise(float peakDb) {
    const float peak = Peak();
    // Silence has no peak to scale from, and dividing by it would spoil every sample.
    if (peak <= 0.0f) return;
    Scale(FromDb(peakDb) / peak);
}

void AudioBuffer::FadeOut(double seconds) {
    // A fade longer than the buffer is cut to its length and starts at the first frame.
    const auto frames = std::min(Frames(), static_cast<std::size_t>(seconds * SampleRate));
    if (frames == 0) return;
    const std::size_t start = Frames() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        // Counting from i + 1 makes x reach exactly 1 on the last frame, so the sound ends at
        // zero. Four frames get gains of about 0.85, 0.5, 0.15 and 0.
        const double x = static_cast<double>(i + 1) / static_cast<double>(frames);
        const auto gain = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
        left[start + i] *= gain;
        right[start + i] *= gain;
    }
}

float ToDb(float amplitude) {
    if (amplitude <= 0.0f) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(amplitude);
}

// Inverse of ToDb for positive amplitudes: -20 dB gives 0.1.
float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }

} // namespace soundgen
