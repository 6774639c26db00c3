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

} // namespace screens::test
