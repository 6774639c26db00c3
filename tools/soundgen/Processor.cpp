// Running stereo processors over buffers; loops are warmed up on their own end for a seamless wrap.
#include "tools/soundgen/Processor.h"

#include <algorithm>

namespace soundgen {

void ProcessBuffer(StereoProcessor& processor, AudioBuffer& buffer, double warmSeconds) {
    const std::size_t frames = buffer.Frames();
    if (buffer.EdgeMode() == Edge::Wrap && frames > 0) {
        const auto warm = std::min(frames, static_cast<std::size_t>(warmSeconds * SampleRate));
        for (std::size_t i = frames - warm; i < frames; ++i) {
            float l = buffer.left[i];
            float r = buffer.right[i];
            processor.Process(l, r);
        }
    }
    for (std::size_t i = 0; i < frames; ++i)
        processor.Process(buffer.left[i], buffer.right[i]);
}

} // namespace soundgen
