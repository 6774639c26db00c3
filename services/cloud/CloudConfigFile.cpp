// Reading the player's cloud settings file (key = value lines).
#include "services/cloud/CloudConfigFile.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace cloud {

namespace {
// Locates the settings file and lays its key = value lines over a given set of settings. Lines are
// stored into a copy and the first problem ends the loop, so the caller gets either all of the
// file's values or the untouched base. Trim also strips carriage returns, so files with Windows
// line ends read the same.
std::string Trim(const std::string& text) {
    const char* space = " \t\r";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}
} // namespace

std::filesystem::path DefaultCloudConfigPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "sudoku-story" / "cloud.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "sudoku-story" / "cloud.conf";
    return {};
}

CloudSettings ReadCloudConfigFile(const std::filesystem::path& path, CloudSettings base, std::string& problem) {
    problem.clear();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return base;
    std::ifstream in(path);
    if (!in) problem = "cannot read " + path.string();
    CloudSettings read = base;
    // The pointers lead into the copy, so storing through this map leaves base intact for the
    // failure return.
    const std::map<std::string, std::string*> fields = {
        {"project-id", &read.projectId},
        {"database-id", &read.databaseId},
        {"api-key", &read.apiKey},
        {"oauth-client-id", &read.oauthClientId},
        {"oauth-client-secret", &read.oauthClientSecret},
    };
    std::string line;
    for (int number = 1; problem.empty() && std::getline(in, line); ++number) {
        // The comment is cut off before the line is split, so a value cannot contain '#'. "api-key
        // = abc # note" yields the value "abc".
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        auto equals = line.find('=');
        // A line without '=' is mapped to end(), so it shares the error branch with an unknown
        // key.
        auto field = equals == std::string::npos ? fields.end() : fields.find(Trim(line.substr(0, equals)));
        if (field == fields.end()) {
            problem = path.string() + ":" + std::to_string(number) + ": expected one of project-id, database-id, " +
                      "api-key, oauth-client-id, oauth-client-secret = value";
            break;
        }
        *field->second = Trim(line.substr(equals + 1));
    }
    return problem.empty() ? read : base;
}

} // namespace cloud
