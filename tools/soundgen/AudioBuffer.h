// A stereo buffer of float samples with optional wrap-around, used for every bus, track and effect.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// The one sample rate every sound of the game uses.
inline constexpr int SampleRate = 44100;

/// How writes past either end of a buffer behave.
enum class Edge { Clip, Wrap };

/// Two channels of float samples; writes can wrap so a loop's end flows into its start.
class AudioBuffer {
public:
    AudioBuffer() = default;
    /// A silent buffer of `frames` frames.
    AudioBuffer(std::size_t frames, Edge edge);

    /// Number of frames (samples per channel).
    std::size_t Frames() const { return left.size(); }
    /// Length in seconds at the game's sample rate.
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
    /// How writes outside the buffer behave.
    Edge EdgeMode() const { return edge; }

    /// Adds a frame at `frame` (which may be negative or past the end): wrapped or dropped by the edge mode.
    void Add(long long frame, float l, float r);
    /// Adds `other` scaled by `gain`, starting at `offset`, with this buffer's edge mode.
    void Mix(const AudioBuffer& other, float gain, long long offset = 0);
    /// Multiplies every sample by `gain`.
    void Scale(float gain);

    /// Largest absolute sample of either channel.
    float Peak() const;
    /// Root mean square over both channels.
    float Rms() const;
    /// Scales so the peak lands on `peakDb` decibels below full scale; a silent buffer stays silent.
    void Normalise(float peakDb);
    /// Fades the last `seconds` to zero along a raised cosine.
    void FadeOut(double seconds);

    std::vector<float> left;
    std::vector<float> right;

private:
    Edge edge = Edge::Clip;
};

/// Decibels relative to full scale for a linear amplitude (−inf for zero).
float ToDb(float amplitude);
/// Linear amplitude for decibels relative to full scale.
float FromDb(float db);

} // namespace soundgen
