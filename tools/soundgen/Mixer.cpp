// Mixdown: buses rendered and filtered one by one, summed dry and through the reverb send, then normalised.
#include "tools/soundgen/Mixer.h"

#include "tools/soundgen/Processor.h"

#include <cmath>
#include <future>
#include <vector>

namespace soundgen {

AudioBuffer RenderBus(const Arrangement& arrangement, const Bus& bus, std::size_t frames, Random& rng) {
    AudioBuffer out(frames, arrangement.edge);
    // The notes are summed first and the filters run once over the whole bus.
    for (const Note& note : NotesFor(arrangement.score, bus.instrument, bus.humanise, rng))
        RenderNote(note, out, rng);
    if (bus.lowPassHz > 0.0) {
        StereoFilter low(FilterType::LowPass, bus.lowPassHz);
        ProcessBuffer(low, out);
    }
    if (bus.highPassHz > 0.0) {
        StereoFilter high(FilterType::HighPass, bus.highPassHz);
        ProcessBuffer(high, out);
    }
    return out;
}

AudioBuffer Mixdown(const Arrangement& arrangement, std::uint64_t seed) {
    const std::size_t frames = arrangement.edge == Edge::Wrap
                                   ? arrangement.score.Frames()
                                   : static_cast<std::size_t>(std::llround(arrangement.seconds * SampleRate));
    // Each bus renders on its own thread from its own random source, so the result does not depend on timing.
    std::vector<std::future<AudioBuffer>> jobs;
    for (std::size_t b = 0; b < arrangement.buses.size(); ++b) {
        // The seed depends on the bus's position, so reordering the buses changes their random
        // variations. b is captured by value because the loop goes on changing it; arrangement can
        // be a reference because every job finishes before this function returns.
        jobs.push_back(std::async(std::launch::async, [&arrangement, b, frames, seed] {
            Random rng(seed + 0x9E3779B97F4A7C15ull * (b + 1));
            return RenderBus(arrangement, arrangement.buses[b], frames, rng);
        }));
    }
    AudioBuffer dry(frames, arrangement.edge);
    AudioBuffer send(frames, arrangement.edge);
    for (std::size_t b = 0; b < jobs.size(); ++b) {
        // Collecting in bus order, not in order of completion, keeps the floating-point sums
        // identical from run to run.
        const AudioBuffer rendered = jobs[b].get();
        dry.Mix(rendered, arrangement.buses[b].gain);
        // The send follows the bus gain: 0.8 with a send of 0.45 feeds 0.36 to the reverb.
        send.Mix(rendered, arrangement.buses[b].gain * arrangement.buses[b].reverbSend);
    }
    dry.Mix(ReverbOf(send, arrangement.reverb), arrangement.reverbReturn);
    // Comes after the reverb so that its tail fades too, and before normalising so that the peak
    // is measured on the finished mix.
    if (arrangement.edge == Edge::Clip && arrangement.fadeSeconds > 0.0) dry.FadeOut(arrangement.fadeSeconds);
    dry.Normalise(arrangement.peakDb);
    return dry;
}

} // namespace soundgen
