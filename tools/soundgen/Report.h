// A printed summary of one written sound: length, levels, spectrum and, for music, the loop seam.
#pragma once

#include "tools/soundgen/Catalog.h"

namespace soundgen {

/// Prints one line about `sound` as rendered with `seed` and as read back from its file in `folder`.
void PrintReport(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder);

/// Prints the Markdown table of docs/sound.md: each file's loudness (EBU R128: integrated for music, the loudest
/// 400 ms momentary for effects), the gain the game plays it at by default and how far that lands from the
/// in-game music. Returns 1 when a file cannot be read.
int PrintLoudnessTable(const std::filesystem::path& folder);

} // namespace soundgen
