// The catalog of sounds and writing one sound to its file.
#include "tools/soundgen/Catalog.h"

#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"

#include "game/sound/DefaultLevels.h"
#include "tools/soundgen/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {
// The game plays music through a group at sound::DefaultMusicDecibels and each effect at its own volume: the
// files are levelled so that, played so, the in-game music's integrated loudness and every effect's loudest
// 400 ms sit at sound::PlayedLoudnessLufs (an effect too short to get there without clipping stops at its peak
// limit).
double PlayedGain(std::string_view name) {
    if (name == "Main" || name == "Ingame") return std::pow(10.0, sound::DefaultMusicDecibels / 20.0);
    for (const auto& level : sound::DefaultEffectLevels)
        if (name.substr(0, level.id.size()) == level.id) return level.volume;
    return 1.0;
}

AudioBuffer Levelled(AudioBuffer buffer, double loudness, std::string_view name) {
    const double gain = std::pow(10.0, (sound::PlayedLoudnessLufs - loudness) / 20.0) / PlayedGain(name);
    const double headroom = std::pow(10.0, (PeakLimitDb - 0.5) / 20.0) / std::max(buffer.Peak(), 1e-6f);
    buffer.Scale(static_cast<float>(std::min(gain, headroom)));
    return buffer;
}

AudioBuffer RenderMain(std::uint64_t seed) { return Mixdown(MainTheme(), seed); }
AudioBuffer RenderIngame(std::uint64_t seed) {
    AudioBuffer music = Mixdown(IngameTheme(), seed);
    const double loudness = IntegratedLufs(music);
    return Levelled(std::move(music), loudness, "Ingame");
}

template <AudioBuffer (*Render)(std::uint64_t), const char* Name> AudioBuffer Effect(std::uint64_t seed) {
    AudioBuffer out = Render(seed);
    const double loudness = MomentaryMaxLufs(out);
    return Levelled(std::move(out), loudness, Name);
}

constexpr char ButtonName[] = "ButtonClick", CellName[] = "CellClick", HintName[] = "HintClick",
               ClearName[] = "GameClear", UnlockName[] = "IllustUnlock";

const std::array<SoundInfo, 11> Sounds = {{
    {"Main", "Main.ogg", SoundKind::Music, RenderMain, 40.0, 90.0},
    {"Ingame", "Ingame.ogg", SoundKind::Music, RenderIngame, 360.0, 420.0},
    {"ButtonClick", "ButtonClick.wav", SoundKind::Effect, Effect<ButtonClick, ButtonName>, 0.01, 0.03},
    {"ButtonClick2", "ButtonClick2.wav", SoundKind::Effect, Effect<ButtonClick2, ButtonName>, 0.01, 0.03},
    {"ButtonClick3", "ButtonClick3.wav", SoundKind::Effect, Effect<ButtonClick3, ButtonName>, 0.01, 0.03},
    {"CellClick", "CellClick.wav", SoundKind::Effect, Effect<CellClick, CellName>, 0.01, 0.03},
    {"CellClick2", "CellClick2.wav", SoundKind::Effect, Effect<CellClick2, CellName>, 0.01, 0.03},
    {"CellClick3", "CellClick3.wav", SoundKind::Effect, Effect<CellClick3, CellName>, 0.01, 0.03},
    {"HintClick", "HintClick.wav", SoundKind::Effect, Effect<HintClick, HintName>, 0.5, 2.0},
    {"GameClear", "GameClear.wav", SoundKind::Effect, Effect<GameClear, ClearName>, 1.5, 4.5},
    {"IllustUnlock", "IllustUnlock.wav", SoundKind::Effect, Effect<IllustUnlock, UnlockName>, 1.5, 4.5},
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

double PlayedGainOf(std::string_view name) { return PlayedGain(name); }

bool WriteSound(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder) {
    const AudioBuffer buffer = sound.render(seed);
    const std::filesystem::path file = folder / sound.fileName;
    if (sound.kind == SoundKind::Music) return WriteOgg(buffer, file, MusicQuality, SerialOf(sound.name));
    return WriteWav(buffer, file);
}

} // namespace soundgen
