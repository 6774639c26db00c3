// Profile file format: "id=<player id>" and "name=<display name>" lines.
#include "services/social/LocalProfile.h"

#include "engine/core/Log.h"
#include "services/social/AtomicFile.h"

#include <ctime>
#include <random>
#include <sstream>

namespace social {

namespace {

// "-YYYYMMDD-HHMMSS" of the present UTC time.
std::string StampNow() {
    // Goes through UTC instead of local time, so names made on one device still sort by time after
    // its time zone changes.
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "-%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

std::optional<LocalProfile> LoadLocalProfile(const std::filesystem::path& file) {
    auto content = ReadWholeFile(file);
    if (!content) return std::nullopt;
    return ParseLocalProfile(*content);
}

std::optional<LocalProfile> ParseLocalProfile(const std::string& content) {
    LocalProfile profile;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        // getline cuts at '\n' only, so a CRLF line still ends in '\r'. Left there, "id=g1" would
        // give the id "g1\r", which IsValidPlayerId refuses.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // rfind from position 0 can match only at the start, which makes it a prefix test. Lines
        // with other keys are skipped, and of repeated keys the last one wins.
        if (line.rfind("id=", 0) == 0)
            profile.playerId = line.substr(3);
        else if (line.rfind("name=", 0) == 0)
            profile.displayName = line.substr(5);
    }
    // A file without an id line leaves playerId empty and fails here; a missing name is accepted
    // and stays empty.
    if (!IsValidPlayerId(profile.playerId)) return std::nullopt;
    return profile;
}

std::optional<LocalProfile> OpenLocalProfile(const std::filesystem::path& file) {
    if (auto profile = LoadLocalProfile(file)) return profile;
    std::error_code error;
    // LoadLocalProfile gives the same empty result for a missing and a damaged file. Only one that
    // exists goes on to be moved aside.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::filesystem::path aside = file;
    aside += ".damaged" + StampNow();
    // Two damaged files within one second would share a name, and a POSIX rename replaces its
    // target. The second therefore gets "-2" after the stamp, the next "-3".
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".damaged" + StampNow() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        engine::Log::Error("[Games] the player profile cannot be read nor kept aside (" + error.message() +
                           "); it is left in place");
        return std::nullopt;
    }
    engine::Log::Warning("[Games] the player profile cannot be read; kept as " + aside.filename().string());
    return std::nullopt;
}

bool SaveLocalProfile(const std::filesystem::path& file, const LocalProfile& profile) {
    if (!IsValidPlayerId(profile.playerId)) return false;
    std::string name = profile.displayName;
    // A line break in the name would start a new line in the file: "A\nid=x" would be read back as
    // the id "x".
    for (char& c : name)
        if (c == '\n' || c == '\r') c = ' ';
    return WriteFileAtomically(file, "id=" + profile.playerId + "\nname=" + name + "\n");
}

LocalProfile CreateLocalProfile(const std::string& displayName) {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = "g";
    // Gives 21 characters, within the limit of IsValidPlayerId. Nothing is written here; the
    // player lasts only if the caller saves it.
    for (int i = 0; i < 20; ++i)
        id.push_back(char('0' + digit(device)));
    return LocalProfile{id, displayName};
}

bool IsValidPlayerId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

} // namespace social
