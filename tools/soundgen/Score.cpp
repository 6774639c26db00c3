// Sequencer: beats to seconds, with optional small timing and velocity variations from a seeded source.
#include "tools/soundgen/Score.h"

#include "tools/soundgen/AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Places notes on a beat grid and converts it to time at the score's tempo. With the defaults, 16
// bars of 4 beats at 60 bpm last 64 seconds, and Add() puts bar 2, beat 1.5 at beat 9.5.
std::size_t Score::Frames() const {
    return static_cast<std::size_t>(std::llround(bars * beatsPerBar * SecondsPerBeat() * SampleRate));
}

void Score::Add(int bar, double beat, double length, int midi, float velocity, Instrument instrument, float pan) {
    notes.push_back({bar * beatsPerBar + beat, length, midi, velocity, instrument, pan});
}

std::vector<Note> NotesFor(const Score& score, Instrument instrument, Humanise humanise, Random& rng) {
    std::vector<Note> out;
    const double spb = score.SecondsPerBeat();
    for (const ScoreNote& n : score.notes) {
        if (n.instrument != instrument) continue;
        Note note;
        // Each matching note takes two draws, timing then velocity, even when both amounts are
        // zero, so adding a note shifts the variations of later ones. A note on beat 0 can start
        // slightly before zero.
        note.start = n.beat * spb + humanise.timing * rng.Range(-1.0, 1.0);
        note.length = n.beats * spb;
        note.midi = n.midi;
        note.velocity =
            std::clamp(n.velocity * (1.0f + humanise.velocity * static_cast<float>(rng.Range(-1.0, 1.0))), 0.0f, 1.0f);
        note.pan = n.pan;
        note.instrument = instrument;
        out.push_back(note);
    }
    return out;
}

} // namespace soundgen
