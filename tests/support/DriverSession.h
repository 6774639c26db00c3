// Runs the game headless under the automation driver (`--script -`) and talks to it command by command,
// for end-to-end tests: each command answers "ok" or "error: ..."; `Dump` returns the parsed state.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// One running game process driven through its standard input.
class DriverSession {
public:
    /// How the game shows its frames: off-screen, or in a real window on the display of DISPLAY.
    enum class Output { Headless, Window };
    /// Starts `sudoku-story --headless --script - --data-dir DATA` with `extraArgs` (without `--headless` for
    /// `Output::Window`). The binary comes from the SUDOKU_GAME environment variable or the compile definition
    /// SUDOKU_GAME_BINARY.
    explicit DriverSession(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {},
                           Output output = Output::Headless);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    /// Sends one command; returns "ok" or the "error: ..." line (or "exited" when the game is gone).
    std::string Command(const std::string& line);
    /// Sends the command and fails the current test unless the answer is "ok".
    void Expect(const std::string& line);
    /// The game's state ({"scene", "time", "nodes", "prefs"}); with `under`, only the nodes at and below that path.
    nlohmann::json Dump(const std::string& under = "");
    /// Closes the game's input and waits for it; returns its exit code.
    int Finish();
    /// The game's process id (for setting its limits or looking at its files from outside).
    int Pid() const { return pid; }

    /// The node entry at `path` in a dump, or nullptr.
    static const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& path);

private:
    std::string ReadLine();
    int pid = -1;
    int toGame = -1;
    int fromGame = -1;
    std::string buffer;
    std::optional<int> exitCode;
};

/// The node entry at `path` in a dump. A missing node fails the test (naming the path) and reads as an inactive,
/// invisible, empty stand-in, so that the checks after it fail plainly instead of reading past the dump.
const nlohmann::json& NodeIn(const nlohmann::json& dump, const std::string& path);

/// Whether the node at `path` is active (a missing node fails the test and reads as inactive).
bool Active(const nlohmann::json& dump, const std::string& path);

/// The node's text, or "" when it shows none (a missing node fails the test).
std::string Text(const nlohmann::json& dump, const std::string& path);

/// The whole content of `file` (empty when it cannot be read): for checking what the game wrote.
std::string ReadFileText(const std::filesystem::path& file);

/// Path of the game binary used by the sessions.
std::string GameBinary();

/// A stored preference for `SeedPrefs`: an integer or a text.
struct SeedValue {
    SeedValue(int value) : isInt(true), intValue(value) {}
    SeedValue(const char* value) : text(value) {}
    SeedValue(std::string value) : text(std::move(value)) {}
    bool isInt = false;
    int intValue = 0;
    std::string text;
};

/// Writes preferences into the data folder's store before the game starts (records of a returning player...).
void SeedPrefs(const std::filesystem::path& dataDir, const std::vector<std::pair<std::string, SeedValue>>& values);

/// For games started after this call: no cloud project anywhere (no emulator, no keys in the environment, an empty
/// settings folder at `configHome`), so sign-in must not be offered.
void UseNoCloudProject(const std::filesystem::path& configHome);

/// For games started after this call: the cloud project comes only from the settings file
/// `configHome/sudoku-story/cloud.conf`, which gets `lines`; the environment's cloud variables are cleared.
void UseCloudSettingsFile(const std::filesystem::path& configHome, const std::string& lines);

} // namespace testing_support
