// The levels the game plays its sounds at by default: the music group's level and each effect's volume.
#pragma once

#include <array>
#include <string_view>

namespace sound {

/// The music group's level when music is on, in dB.
inline constexpr float DefaultMusicDecibels = -4.f;

/// One effect's default volume (0 to 1) and how many pitch variants of its clip there are.
struct EffectLevel {
    std::string_view id;
    float volume;
    int variants;
};

/// The effects' volumes, chosen with the sound generator so that each effect's loudest moment sits near the
/// in-game music's loudness (docs/sound.md has the measured table).
inline constexpr std::array<EffectLevel, 5> DefaultEffectLevels{{{"ButtonClick", 1.0f, 3},
                                                                 {"CellClick", 1.0f, 3},
                                                                 {"HintClick", 0.8f, 1},
                                                                 {"GameClear", 1.0f, 1},
                                                                 {"IllustUnlock", 1.0f, 1}}};

/// The loudness every effect's loudest 400 ms and the in-game music aim at, as played at the default levels
/// (LUFS).
inline constexpr double PlayedLoudnessLufs = -23.0;

} // namespace sound
