// Measurements of rendered sound: levels, sample steps across a loop's seam, and the average spectrum.
#pragma once

#include "tools/soundgen/AudioBuffer.h"

#include <vector>

namespace soundgen {

/// Absolute differences between neighbouring samples inside the buffer (both channels, the seam excluded).
std::vector<float> StepSizes(const AudioBuffer& buffer);
/// The `share` quantile (0..1) of `values` (nearest rank); zero when empty.
float Quantile(std::vector<float> values, double share);
/// The larger, over both channels, of the jump from the last sample back to the first: the seam of a loop.
float SeamStep(const AudioBuffer& buffer);

/// How much a loop clicks where it wraps: the loudest treble (above ~7 kHz, filtered around the loop) within
/// 1.5 ms of the seam, over the loudest treble found anywhere else in the loop. About one or less for a seamless
/// loop; a cut note or a jump in level at the seam makes it large.
float SeamClick(const AudioBuffer& loop);

/// Average power spectrum of the mono sum over Hann windows of `size` frames (a power of two), bins 0..size/2.
std::vector<double> PowerSpectrum(const AudioBuffer& buffer, std::size_t size = 4096);
/// Share of the spectrum's power between `lowHz` and `highHz`, for a spectrum from windows of `size` frames.
double BandShare(const std::vector<double>& spectrum, double lowHz, double highHz);
/// The power-weighted mean frequency of a spectrum, in hertz.
double Centroid(const std::vector<double>& spectrum);
/// The frequency of the strongest bin, in hertz.
double StrongestHz(const std::vector<double>& spectrum);

} // namespace soundgen
