// Fuzz target: the desktop games service's files: a saved game, the achievements file, the player profile.
#include "services/social/AchievementStore.h"
#include "services/social/LocalProfile.h"
#include "services/social/SavedGameFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto game = social::DecodeSavedGame(text)) {
        // What decodes encodes back to the same game.
        auto again = social::DecodeSavedGame(social::EncodeSavedGame(*game));
        if (!again || again->data != game->data || again->metadata.revision != game->metadata.revision)
            __builtin_trap();
    }
    for (const auto& entry : social::ParseAchievementLines(text))
        if (entry.playerId.empty() || entry.achievementId.empty()) __builtin_trap();
    if (auto profile = social::ParseLocalProfile(text))
        if (!social::IsValidPlayerId(profile->playerId)) __builtin_trap();
    return 0;
}
