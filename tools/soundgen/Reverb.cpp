// Reverb: eight damped feedback combs per side (tunings spread between the sides) and four all-passes.
#include "tools/soundgen/Reverb.h"

#include <array>

namespace soundgen {

namespace {
// Turns each stereo frame into reverberation: the two channels are summed to one quiet input,
// which feeds all combs of both sides in parallel; each side's sum then runs through its
// all-passes in series, and the width setting blends the sides. The delay lines get their lengths
// once, in the constructor, and carry the tail from one Process() call to the next.
constexpr std::array<std::size_t, 8> CombTunings = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> AllPassTunings = {556, 441, 341, 225};
// Both sides get the same input, so the longer right lines (1139 frames against 1116 for the first
// comb) are what makes them differ.
constexpr std::size_t StereoSpread = 23;
constexpr float InputGain = 0.015f;
constexpr float AllPassFeedback = 0.5f;
// Keeps the tails out of denormal numbers; far below anything audible.
constexpr float AntiDenormal = 1e-18f;
} // namespace

Reverb::Reverb(ReverbSettings reverbSettings) : settings(reverbSettings) {
    for (std::size_t t : CombTunings) {
        combsLeft.push_back({std::vector<float>(t, 0.0f)});
        combsRight.push_back({std::vector<float>(t + StereoSpread, 0.0f)});
    }
    for (std::size_t t : AllPassTunings) {
        passesLeft.push_back({std::vector<float>(t, 0.0f)});
        passesRight.push_back({std::vector<float>(t + StereoSpread, 0.0f)});
    }
}

float Reverb::RunComb(Comb& comb, float x, float feedback, float damp) {
    const float out = comb.line[comb.pos];
    // One-pole low-pass inside the loop, so each repeat is duller than the last; damp 0 leaves the
    // repeat unfiltered.
    comb.store = out * (1.0f - damp) + comb.store * damp + AntiDenormal;
    comb.line[comb.pos] = x + comb.store * feedback;
    if (++comb.pos == comb.line.size()) comb.pos = 0;
    return out;
}

float Reverb::RunAllPass(AllPass& pass, float x) {
    const float delayed = pass.line[pass.pos];
    pass.line[pass.pos] = x + delayed * AllPassFeedback;
    if (++pass.pos == pass.line.size()) pass.pos = 0;
    // A single 1.0 comes out as -1 at once, then 1, 0.5, 0.25, one line length apart.
    return delayed - x;
}

void Reverb::Process(float& l, float& r) {
    const float input = (l + r) * InputGain;
    float outL = 0.0f;
    float outR = 0.0f;
    for (auto& comb : combsLeft)
        outL += RunComb(comb, input, settings.roomSize, settings.damping);
    for (auto& comb : combsRight)
        outR += RunComb(comb, input, settings.roomSize, settings.damping);
    for (auto& pass : passesLeft)
        outL = RunAllPass(pass, outL);
    for (auto& pass : passesRight)
        outR = RunAllPass(pass, outR);
    // Width 1 gives 1 and 0, keeping the sides apart; width 0 gives 0.5 and 0.5, making them
    // equal.
    const float same = 0.5f + 0.5f * settings.width;
    const float cross = 0.5f - 0.5f * settings.width;
    l = outL * same + outR * cross;
    r = outR * same + outL * cross;
}

AudioBuffer ReverbOf(const AudioBuffer& dry, ReverbSettings settings) {
    AudioBuffer wet = dry;
    Reverb reverb(settings);
    ProcessBuffer(reverb, wet);
    return wet;
}

} // namespace soundgen
