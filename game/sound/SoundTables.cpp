// The tables the game ships with (clips generated into the build's assets; levels from DefaultLevels.h).
#include "game/sound/SoundTables.h"

#include "game/sound/DefaultLevels.h"

namespace sound {

std::string VariantClip(const SFXSoundSet& effect, int k) {
    return k <= 0 ? effect.audioClip : effect.audioClip + std::to_string(k + 1);
}

std::vector<SoundSet> DefaultBgmList() { return {{"Main", "sound/Main"}, {"Ingame", "sound/Ingame"}}; }

std::vector<SFXSoundSet> DefaultSfxList() {
    std::vector<SFXSoundSet> list;
    for (const EffectLevel& level : DefaultEffectLevels)
        list.push_back({std::string(level.id), "sound/" + std::string(level.id), level.volume, level.variants});
    return list;
}

} // namespace sound
