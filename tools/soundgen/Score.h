// The tiny sequencer: notes placed in beats and bars, turned into timed notes with a touch of human timing.
#pragma once

#include "tools/soundgen/Random.h"
#include "tools/soundgen/Voices.h"

#include <cstddef>
#include <vector>

namespace soundgen {

/// One note of a score, placed in beats from the start of the piece.
struct ScoreNote {
    double beat = 0.0;
    double beats = 1.0; // how long the key is held
    int midi = 60;
    float velocity = 0.7f;
    Instrument instrument = Instrument::MusicBox;
    float pan = 0.0f;
};

/// A piece: tempo, metre, length in bars and its notes.
struct Score {
    double bpm = 60.0;
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<ScoreNote> notes;

    /// Seconds per beat at this tempo.
    double SecondsPerBeat() const { return 60.0 / bpm; }
    /// Frames in the whole piece (bars × beats per bar), the loop length of music.
    std::size_t Frames() const;
    /// Adds one note; `bar` and `beat` count from zero.
    void Add(int bar, double beat, double beats, int midi, float velocity, Instrument instrument, float pan = 0.0f);
};

/// How much the sequencer loosens the grid: timing in seconds and velocity as a share, both ± uniform.
struct Humanise {
    double timing = 0.0;
    float velocity = 0.0f;
};

/// The notes of `score` played by `instrument`, in seconds, loosened by `humanise` drawn from `rng`.
std::vector<Note> NotesFor(const Score& score, Instrument instrument, Humanise humanise, Random& rng);

} // namespace soundgen
