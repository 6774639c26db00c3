// Mixdown of a score: one bus per instrument (level, tone filter, reverb send), a shared reverb, normalisation.
#pragma once

#include "tools/soundgen/AudioBuffer.h"
#include "tools/soundgen/Reverb.h"
#include "tools/soundgen/Score.h"

#include <cstdint>
#include <vector>

namespace soundgen {

/// One instrument's channel strip.
struct Bus {
    Instrument instrument = Instrument::MusicBox;
    float gain = 1.0f;
    double lowPassHz = 0.0;  // 0 leaves the bus unfiltered
    double highPassHz = 0.0; // 0 leaves the bus unfiltered
    float reverbSend = 0.2f;
    Humanise humanise;
};

/// A score with its buses, reverb, length and final level.
struct Arrangement {
    Score score;
    std::vector<Bus> buses;
    ReverbSettings reverb;
    float reverbReturn = 1.0f;
    float peakDb = -3.0f;
    Edge edge = Edge::Wrap;   // Wrap: a loop of exactly the score's length; Clip: a one-shot of `seconds`
    double seconds = 0.0;     // length of a one-shot (ignored for loops)
    double fadeSeconds = 0.0; // closing fade of a one-shot
};

/// Renders every bus, applies filters and the reverb, and normalises; deterministic for `seed`.
AudioBuffer Mixdown(const Arrangement& arrangement, std::uint64_t seed);

/// Renders one bus of `arrangement` (notes and filters, no reverb) into a buffer shaped like `target`.
AudioBuffer RenderBus(const Arrangement& arrangement, const Bus& bus, std::size_t frames, Random& rng);

} // namespace soundgen
