// The tables the game ships with (clips generated into the build's assets; volumes from docs/sound.md).
#include "game/sound/SoundTables.h"

namespace sound {

std::vector<SoundSet> DefaultBgmList() { return {{"Main", "sound/Main"}, {"Ingame", "sound/Ingame"}}; }

std::vector<SFXSoundSet> DefaultSfxList() {
    return {{"ButtonClick", "sound/ButtonClick", 0.6f},
            {"CellClick", "sound/CellClick", 0.5f},
            {"HintClick", "sound/HintClick", 0.8f},
            {"GameClear", "sound/GameClear", 1.0f},
            {"IllustUnlock", "sound/IllustUnlock", 1.0f}};
}

} // namespace sound
