// The techniques the player has met (the hardest of each cleared stage, every one Explain has shown), kept under
// "Techniques" in the preference store: emptied by the data reset with everything else, never sent to the cloud.
#pragma once

#include "engine/core/PrefStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace player {

/// The preference key.
inline constexpr std::string_view kTechniquesKey = "Techniques";

/// The names of the techniques met, in the order they were met.
std::vector<std::string> MetTechniques(const engine::PrefStore& store);
/// True when the technique of that name was met.
bool HasMetTechnique(const engine::PrefStore& store, std::string_view name);
/// Records a technique as met (once); true when it was new.
bool MeetTechnique(engine::PrefStore& store, std::string_view name);

} // namespace player
