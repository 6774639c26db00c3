// The music and effect tables: the names callers use, the clips they play and the effects' volumes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One music track: the name callers use and its clip (an asset name such as "sound/Main").
struct SoundSet {
    std::string ID;
    std::string audioClip;
};

/// One sound effect: the name callers use, its clip, the player's volume (0 to 1) and how many pitch variants
/// of the clip there are ("sound/CellClick", "sound/CellClick2", "sound/CellClick3").
struct SFXSoundSet {
    std::string ID;
    std::string audioClip;
    float volume = 1;
    int variants = 1;
};

namespace sound {
/// The clip of variant `k` (0 for the clip itself) of an effect.
std::string VariantClip(const SFXSoundSet& effect, int k);
} // namespace sound

namespace sound {

/// The game's music table: "Main" then "Ingame".
std::vector<SoundSet> DefaultBgmList();
/// The game's effects table: "ButtonClick" first, then "CellClick", "HintClick", "GameClear", "IllustUnlock".
std::vector<SFXSoundSet> DefaultSfxList();

/// The first entry whose ID equals `searchID` exactly, else the table's first entry; nullptr for an empty table.
template <class Set> const Set* FindSoundSet(const std::vector<Set>& list, std::string_view searchID) {
    for (const Set& set : list)
        if (set.ID == searchID) return &set;
    return list.empty() ? nullptr : &list.front();
}

} // namespace sound
