// The level rule and the switch values in the preference store.
#include "game/sound/MixerLevel.h"

#include "engine/core/PrefStore.h"

namespace sound {

float MixerLevel(float baseDecibels, int switchValue) { return baseDecibels + 80.f * float(switchValue) - 80.f; }

int StoredSwitch(std::string_view key) {
    if (!engine::PrefStore::HasInstance()) return 1;
    // A reset of all data deletes the key while the records say "on": a missing key means on.
    return engine::PrefStore::Instance().GetInt(key, 1) != 0 ? 1 : 0;
}

void StoreSwitch(std::string_view key, bool on) {
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().SetInt(key, on ? 1 : 0);
}

} // namespace sound
