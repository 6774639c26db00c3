// Pitch helpers: MIDI note numbers to hertz, cents, and the note names the scores are written in.
#pragma once

#include <cmath>

namespace soundgen {

/// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz); fractions are allowed.
inline double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

/// The frequency ratio of `cents` hundredths of a semitone.
inline double CentsRatio(double cents) { return std::pow(2.0, cents / 1200.0); }

/// MIDI numbers of the C of each octave, so scores read like note names (C4 = 60).
namespace note {
inline constexpr int C2 = 36, C3 = 48, C4 = 60, C5 = 72, C6 = 84, C7 = 96;
} // namespace note

} // namespace soundgen
