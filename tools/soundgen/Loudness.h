// Loudness as EBU R128 / ITU-R BS.1770 measures it: K-weighting, momentary (400 ms) and integrated (gated) LUFS.
#pragma once

#include "tools/soundgen/AudioBuffer.h"

namespace soundgen {

/// The loudest momentary loudness (400 ms windows, 10 ms apart) of `buffer` played at `gain`, in LUFS.
/// A sound shorter than a window is measured as one window padded with silence, as a meter would.
double MomentaryMaxLufs(const AudioBuffer& buffer, double gain = 1.0);

/// The integrated loudness of `buffer` played at `gain`: 400 ms blocks with 75 % overlap, the absolute gate at
/// -70 LUFS and the relative gate 10 LU below the mean of the blocks that pass it. A loop is measured once round.
double IntegratedLufs(const AudioBuffer& buffer, double gain = 1.0);

} // namespace soundgen
