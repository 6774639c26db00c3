// The instruments: each renders one note into a buffer (music box, celesta, bell, pads, bass, soft brass).
#pragma once

#include "tools/soundgen/AudioBuffer.h"
#include "tools/soundgen/Random.h"

namespace soundgen {

/// The instruments the scores and effects play.
enum class Instrument { MusicBox, Celesta, Bell, WarmPad, SoftPad, Bass, SoftBrass };

/// One note to render. Times in seconds; `length` is how long the key is held.
struct Note {
    double start = 0.0;
    double length = 1.0;
    double midi = 60.0;
    float velocity = 0.8f; // 0..1
    float pan = 0.0f;      // -1 left .. 1 right
    Instrument instrument = Instrument::MusicBox;
};

/// Seconds the note sounds after its start, release and ring included.
double SoundingLength(const Note& note);

/// Adds `note` into `out` (wrapping or clipping by the buffer's edge mode); `rng` gives the start phases.
void RenderNote(const Note& note, AudioBuffer& out, Random& rng);

/// Left and right gains for a pan position, keeping the power constant.
void PanGains(float pan, float& l, float& r);

} // namespace soundgen
