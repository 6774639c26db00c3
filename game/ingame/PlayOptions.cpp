// The play options in the preference store.
#include "game/ingame/PlayOptions.h"

#include "engine/core/PrefStore.h"

namespace ingame {

namespace {
// Keeps each on/off option as an integer 1 or 0 in the preference store; without a store, reads
// give the option's default and writes are dropped.
bool Read(const char* key, bool fallback) {
    if (!engine::PrefStore::HasInstance()) return fallback;
    // The default is passed as 1 or 0 for a missing key; any nonzero value reads as on.
    return engine::PrefStore::Instance().GetInt(key, fallback ? 1 : 0) != 0;
}
void Write(const char* key, bool value) {
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().SetInt(key, value ? 1 : 0);
}
} // namespace

bool IsTimerShown() { return Read(kShowTimerKey, true); }
void SetTimerShown(bool shown) { Write(kShowTimerKey, shown); }
bool IsPauseOnFocusLoss() { return Read(kPauseOnFocusLossKey, true); }
void SetPauseOnFocusLoss(bool on) { Write(kPauseOnFocusLossKey, on); }
bool IsMistakesShown() { return Read(kShowMistakesKey, false); }
void SetMistakesShown(bool shown) { Write(kShowMistakesKey, shown); }

} // namespace ingame
