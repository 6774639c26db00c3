// The catalog of sounds and writing one sound to its file.
#include "tools/soundgen/Catalog.h"

#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"

#include <array>

namespace soundgen {

namespace {
AudioBuffer RenderMain(std::uint64_t seed) { return Mixdown(MainTheme(), seed); }
AudioBuffer RenderIngame(std::uint64_t seed) { return Mixdown(IngameTheme(), seed); }

const std::array<SoundInfo, 7> Sounds = {{
    {"Main", "Main.ogg", SoundKind::Music, RenderMain, 40.0, 90.0},
    {"Ingame", "Ingame.ogg", SoundKind::Music, RenderIngame, 40.0, 90.0},
    {"ButtonClick", "ButtonClick.wav", SoundKind::Effect, ButtonClick, 0.05, 0.3},
    {"CellClick", "CellClick.wav", SoundKind::Effect, CellClick, 0.05, 0.3},
    {"HintClick", "HintClick.wav", SoundKind::Effect, HintClick, 0.5, 2.0},
    {"GameClear", "GameClear.wav", SoundKind::Effect, GameClear, 1.5, 4.5},
    {"IllustUnlock", "IllustUnlock.wav", SoundKind::Effect, IllustUnlock, 1.5, 4.5},
}};

// A stable stream serial from the sound's name, so the same sound always encodes to the same bytes.
int SerialOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFF);
}
} // namespace

std::span<const SoundInfo> Catalog() { return Sounds; }

bool WriteSound(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder) {
    const AudioBuffer buffer = sound.render(seed);
    const std::filesystem::path file = folder / sound.fileName;
    if (sound.kind == SoundKind::Music) return WriteOgg(buffer, file, MusicQuality, SerialOf(sound.name));
    return WriteWav(buffer, file);
}

} // namespace soundgen
