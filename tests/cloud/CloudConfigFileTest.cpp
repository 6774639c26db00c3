// The player's cloud settings file: what it sets, what it refuses, and when sign-in counts as configured.
#include "services/cloud/CloudConfigFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

/// A settings file in a folder of its own, removed with the object.
class ConfigFile {
public:
    explicit ConfigFile(const std::string& text) {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that holds
        // the whole path. The random name gives each object a folder of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "cloud-config-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // The unnamed stream ends with this statement, which flushes and closes the file before a
        // test passes its path to the reader.
        std::ofstream(Path()) << text;
    }
    ~ConfigFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path Path() const { return folder / "cloud.conf"; }

private:
    std::filesystem::path folder;
};

TEST(CloudConfigFile, ReadsEveryKeyAroundCommentsAndSpaces) {
    // Each line strains the parser differently: blanks around the key, none around '=', a comment
    // after a value, and a carriage return before the newline. "api-key = AIza_key.1-2 # public"
    // must come back as "AIza_key.1-2".
    ConfigFile file("# the project of my build\n"
                    "  project-id = my-game-42  \n"
                    "\n"
                    "database-id=saves\n"
                    "api-key = AIza_key.1-2 # public\n"
                    "oauth-client-id =1234-abc.apps.example\r\n"
                    "oauth-client-secret= s3cret\n");
    std::string problem;
    auto settings = cloud::ReadCloudConfigFile(file.Path(), cloud::CloudSettings{}, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(settings.projectId, "my-game-42");
    EXPECT_EQ(settings.databaseId, "saves");
    EXPECT_EQ(settings.apiKey, "AIza_key.1-2");
    EXPECT_EQ(settings.oauthClientId, "1234-abc.apps.example");
    EXPECT_EQ(settings.oauthClientSecret, "s3cret");
    EXPECT_TRUE(settings.Validate());
    EXPECT_TRUE(settings.SignInConfigured());
}

TEST(CloudConfigFile, AMistakeLeavesTheSettingsAsTheyWereAndNamesTheLine) {
    // The three mistakes are a line without '=', an unknown key and an empty key. The first two
    // follow a good api-key line, so settings applied line by line would show up as apiKey "k".
    for (const char* text : {"api-key = k\nproject id: demo\n", "api-key = k\nprojectid = demo\n", "= value\n"}) {
        ConfigFile file(text);
        cloud::CloudSettings base;
        base.projectId = "release-project";
        std::string problem;
        auto settings = cloud::ReadCloudConfigFile(file.Path(), base, problem);
        EXPECT_NE(problem.find("cloud.conf:"), std::string::npos) << text << problem;
        EXPECT_EQ(settings.projectId, "release-project") << text;
        EXPECT_EQ(settings.apiKey, "") << text; // the good line before the mistake is not used either
    }
}

TEST(CloudConfigFile, AMissingFileChangesNothing) {
    cloud::CloudSettings base;
    base.apiKey = "from-release";
    // Starts non-empty so that a reader which leaves the text alone when the file is missing fails
    // the check below.
    std::string problem = "stale";
    auto settings = cloud::ReadCloudConfigFile("/nonexistent/sudoku-story/cloud.conf", base, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(settings.apiKey, "from-release");
}

struct ConfiguredCase {
    const char* apiKey;
    const char* clientId;
    const char* emulator;
    bool configured;
};

TEST(CloudConfigFile, SignInIsConfiguredWithAKeyAndAClientOrTheEmulator) {
    const ConfiguredCase cases[] = {
        {"", "", "", false},
        {"key", "", "", false},
        {"", "client", "", false},
        {"key", "client", "", true},
        {"", "", "127.0.0.1:9099", true},
        {"bad key!", "client", "", false},
        {"key", "client", "nohost", false},
    };
    for (const auto& c : cases) {
        cloud::CloudSettings settings;
        settings.projectId = "demo";
        settings.apiKey = c.apiKey;
        settings.oauthClientId = c.clientId;
        settings.authEmulatorHost = c.emulator;
        // The result is ignored because the table also holds bad values. Filled fields are not
        // enough: "bad key!" with a client must give false, and "nohost" must give false although
        // the same key and client without an emulator give true.
        settings.Validate();
        EXPECT_EQ(settings.SignInConfigured(), c.configured) << c.apiKey << "|" << c.clientId << "|" << c.emulator;
    }
}

TEST(CloudConfigFile, TheDefaultPathFollowsXdgConfigHome) {
    // Copied into a string because setenv may invalidate the pointer from getenv. The checks below
    // are EXPECT, not ASSERT, so a failed one still reaches the line that puts the variable back.
    std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_CONFIG_HOME", "/home/player/.cfg", 1);
    EXPECT_EQ(cloud::DefaultCloudConfigPath(), "/home/player/.cfg/sudoku-story/cloud.conf");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(cloud::DefaultCloudConfigPath(), "/home/player/.config/sudoku-story/cloud.conf");
    if (!saved.empty()) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

} // namespace
