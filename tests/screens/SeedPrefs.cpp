// Seeding the preference store file, through the shared test support, with the ads question already answered.
#include "SeedPrefs.h"

#include "DriverSession.h"

#include <fstream>

namespace screens::test {

void SeedPrefs(const std::filesystem::path& dataDir, const std::vector<Pref>& prefs) {
    std::filesystem::create_directories(dataDir / "ads");
    // The ads service asked its question before: its dialog does not cover the screens under test.
    std::ofstream(dataDir / "ads" / "consent.txt") << "agree\n";
    std::vector<std::pair<std::string, testing_support::SeedValue>> values;
    for (const auto& pref : prefs) {
        if (auto* number = std::get_if<int>(&pref.value))
            values.emplace_back(pref.key, *number);
        else
            values.emplace_back(pref.key, std::get<std::string>(pref.value));
    }
    testing_support::SeedPrefs(dataDir, values);
}

std::vector<Pref> ReturningPlayer(int clearStage) {
    return {{"TermsOfService", 0},
            {"LoadOld", 0},
            {"Hand", 0},
            {"Login", -1},
            {"Tuto", 1},
            {"User", "0_5_" + std::to_string(clearStage)},
            {"Option", "1_1_10_0_0_0"}};
}

} // namespace screens::test
