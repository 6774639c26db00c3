// The mixer level rule of the two sound switches, and the stored switch values.
#pragma once

#include <string_view>

namespace sound {

/// The level of a mixer group in dB: its base level when `switchValue` is 1, 80 dB below it when 0
/// (base + 80 × switch − 80).
float MixerLevel(float baseDecibels, int switchValue);

/// The switch stored under `key` ("BGM" or "SFX"): 1 on, 0 off. A missing key reads as on (1).
int StoredSwitch(std::string_view key);

/// Stores `on` under `key` as 1 or 0.
void StoreSwitch(std::string_view key, bool on);

} // namespace sound
