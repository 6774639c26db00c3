// The list of the game's sounds: name, file, kind, how to render it and the limits it must keep.
#pragma once

#include "tools/soundgen/AudioBuffer.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace soundgen {

/// Music loops and is written as Ogg Vorbis; effects are one-shots written as WAV.
enum class SoundKind { Music, Effect };

/// One sound of the game.
struct SoundInfo {
    std::string_view name;     // the name the game plays it by
    std::string_view fileName; // file in the sound folder
    SoundKind kind = SoundKind::Effect;
    AudioBuffer (*render)(std::uint64_t seed) = nullptr;
    double minSeconds = 0.0; // allowed length
    double maxSeconds = 0.0;
};

/// The seed the build uses.
inline constexpr std::uint64_t DefaultSeed = 20261223;
/// No sample of any sound may rise above this level (dBFS), after encoding included.
inline constexpr float PeakLimitDb = -1.0f;
/// Vorbis quality of the music files.
inline constexpr float MusicQuality = 0.5f;

/// Every sound of the game, music first.
std::span<const SoundInfo> Catalog();

/// The gain the game plays a sound at by default: the music group's level, or the effect's volume.
double PlayedGainOf(std::string_view name);

/// Renders `sound` with `seed` and writes it to `folder`/fileName. False when writing fails.
bool WriteSound(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder);

} // namespace soundgen
