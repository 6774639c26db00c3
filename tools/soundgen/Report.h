// A printed summary of one written sound: length, levels, spectrum and, for music, the loop seam.
#pragma once

#include "tools/soundgen/Catalog.h"

namespace soundgen {

/// Prints one line about `sound` as rendered with `seed` and as read back from its file in `folder`.
void PrintReport(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder);

} // namespace soundgen
