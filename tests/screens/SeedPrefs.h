// Writes preference rows into a data folder's SQLite store before the game starts.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace screens::test {

/// One preference: an integer or a text under a key.
struct Pref {
    std::string key;
    std::variant<int, std::string> value;
};

/// Creates `dataDir/prefs.db` (and the folder) when missing and writes `prefs` into it; also records the ads
/// consent answer so that its dialog stays away.
void SeedPrefs(const std::filesystem::path& dataDir, const std::vector<Pref>& prefs);

/// Records of a returning English player on Easy who accepted the terms, saw the hints and the tutorial, and
/// cleared `clearStage` stages.
std::vector<Pref> ReturningPlayer(int clearStage);

} // namespace screens::test
