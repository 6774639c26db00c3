// Scores written as text: note names ("Bb4") with lengths in beats, and chord helpers for the themes.
#pragma once

#include "tools/soundgen/Score.h"

#include <optional>
#include <string_view>
#include <vector>

namespace soundgen {

/// The MIDI number of a note name such as "C4", "F#3" or "Bb5" (C4 = 60); nothing for anything else.
std::optional<int> NoteNumber(std::string_view name);

/// Adds a line of notes "A4/1 C5/0.5 -/1 ..." (name or "-" for a rest, slash, length in beats) from `bar`, beat 0.
/// Bar lines "|" are allowed and ignored. Returns the beat, from the piece's start, just after the last note.
/// Throws std::invalid_argument on a token it cannot read.
double AddLine(Score& score, int bar, std::string_view line, float velocity, Instrument instrument, float pan = 0.0f);

/// The notes of `chord` (MIDI numbers) moved by octaves into [low, low + 12), in rising order.
std::vector<int> Within(const std::vector<int>& chord, int low);

} // namespace soundgen
