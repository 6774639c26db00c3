// A stereo reverb after the classic Schroeder–Moorer design: parallel damped combs into series all-passes.
#pragma once

#include "tools/soundgen/Processor.h"

#include <vector>

namespace soundgen {

/// Reverb settings: room size sets the decay, damping darkens the tail, width spreads it.
struct ReverbSettings {
    float roomSize = 0.82f; // comb feedback, 0..0.98
    float damping = 0.35f;  // high-frequency loss in the tail, 0..1
    float width = 1.0f;     // 0 mono tail, 1 full stereo
};

/// Wet-only stereo reverb: Process() replaces the frame with its reverberation.
class Reverb : public StereoProcessor {
public:
    /// A reverb with `settings`.
    explicit Reverb(ReverbSettings settings);
    /// Replaces the frame by the reverb's output for it.
    void Process(float& l, float& r) override;

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    static float RunComb(Comb& comb, float x, float feedback, float damp);
    static float RunAllPass(AllPass& pass, float x);

    ReverbSettings settings;
    std::vector<Comb> combsLeft;
    std::vector<Comb> combsRight;
    std::vector<AllPass> passesLeft;
    std::vector<AllPass> passesRight;
};

/// The reverb of `dry` alone (same length and edge mode), ready to mix back in at any level.
AudioBuffer ReverbOf(const AudioBuffer& dry, ReverbSettings settings);

} // namespace soundgen
