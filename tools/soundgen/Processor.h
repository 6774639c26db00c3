// Frame-by-frame stereo processors and how to run them over a buffer, straight or as a seamless loop.
#pragma once

#include "tools/soundgen/AudioBuffer.h"
#include "tools/soundgen/Filter.h"

namespace soundgen {

/// Anything that turns one stereo frame into another, keeping state between frames.
class StereoProcessor {
public:
    virtual ~StereoProcessor() = default;
    /// Processes one frame in place.
    virtual void Process(float& l, float& r) = 0;
};

/// Runs `processor` over `buffer`. A wrapping buffer is treated as a loop: the processor is first run over the
/// loop's last `warmSeconds` (output discarded), so the state it starts with is the state the loop ends in.
void ProcessBuffer(StereoProcessor& processor, AudioBuffer& buffer, double warmSeconds = 12.0);

/// The same biquad on both channels.
class StereoFilter : public StereoProcessor {
public:
    /// A filter of `type` at `hz` with quality `q` on both channels.
    StereoFilter(FilterType type, double hz, double q = 0.7071) : left(type, hz, q), right(type, hz, q) {}
    /// Filters one frame.
    void Process(float& l, float& r) override {
        l = left.Process(l);
        r = right.Process(r);
    }

private:
    Biquad left{FilterType::LowPass, 1000.0};
    Biquad right{FilterType::LowPass, 1000.0};
};

} // namespace soundgen
