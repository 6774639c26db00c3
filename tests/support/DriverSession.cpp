// Process plumbing for driver sessions: fork, pipes, line reading.
#include "DriverSession.h"

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs the game as a child process joined to the test by two pipes, one into its standard input
// and one from its standard output. The constructor starts it, Command and Dump write a line and
// read the answer, and Finish closes the input and collects the exit code. Answers carry no
// identifier and are matched by order alone, so each must be read before the next command. The
// preference and environment helpers must run before a session is constructed, since the child
// inherits the environment at the fork. Temporary folders get random names, retried until one is
// newly created.
TempDir::TempDir() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("sudoku-test-" + std::to_string(random()));
        std::error_code ec;
        // False also means the folder already exists. Such a folder must not be adopted, because
        // the destructor deletes the whole tree.
        if (std::filesystem::create_directory(candidate, ec)) {
            path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void SeedPrefs(const std::filesystem::path& dataDir, const std::vector<std::pair<std::string, SeedValue>>& values) {
    std::filesystem::create_directories(dataDir);
    auto store = platform::SqlitePrefStore::Open(dataDir / "prefs.db");
    // A failed ASSERT returns from this function only; the calling test is marked failed but
    // carries on.
    ASSERT_TRUE(store) << "cannot open the preference store in " << dataDir;
    for (auto& [key, value] : values) {
        if (value.isInt)
            store->SetInt(key, value.intValue);
        else
            store->SetString(key, value.text);
    }
}

std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameBinary() {
    if (const char* env = std::getenv("SUDOKU_GAME"); env && *env) return env;
#ifdef SUDOKU_GAME_BINARY
    return SUDOKU_GAME_BINARY;
#else
    return "sudoku-story";
#endif
}

DriverSession::DriverSession(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs, Output output) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args{GameBinary(), "--script", "-", "--data-dir", dataDir.string()};
    // Inserted after the first element, because args[0] must remain the binary's path for execv.
    if (output == Output::Headless) args.insert(args.begin() + 1, "--headless");
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The ads consent dialog would cover every first start; tests that want it ask for it themselves.
    setenv("SUDOKU_ADS_CONSENT", "agree", 0);
    pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // The child must drop its copy of in[1] too, or it would hold its own input open and never
        // see the end of it when Finish closes the parent's end.
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the test program.
        _exit(127);
    }
    // With out[1] still open here, read would never report end of file after the game exits.
    close(in[0]);
    close(out[1]);
    toGame = in[1];
    fromGame = out[0];
    // Writing to a game that has gone then fails with an error, which Command reports as "exited",
    // instead of killing the test program.
    signal(SIGPIPE, SIG_IGN);
}

DriverSession::~DriverSession() {
    if (!exitCode) Finish();
}

std::string DriverSession::ReadLine() {
    while (true) {
        auto newline = buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffer.substr(0, newline);
            // Bytes after the newline stay buffered for the next call, as one read may bring
            // several lines.
            buffer.erase(0, newline + 1);
            return line;
        }
        char chunk[65536];
        ssize_t n = read(fromGame, chunk, sizeof chunk);
        if (n <= 0) return "exited";
        buffer.append(chunk, size_t(n));
    }
}

std::string DriverSession::Command(const std::string& line) {
    std::string message = line + "\n";
    if (write(toGame, message.data(), message.size()) != ssize_t(message.size())) return "exited";
    // Lines before the answer belong to the command (a dump to standard output).
    while (true) {
        std::string answer = ReadLine();
        if (answer == "ok" || answer.rfind("error:", 0) == 0 || answer == "exited") return answer;
    }
}

void DriverSession::Expect(const std::string& line) {
    std::string answer = Command(line);
    EXPECT_EQ(answer, "ok") << "command: " << line;
}

nlohmann::json DriverSession::Dump(const std::string& under) {
    std::string message = under.empty() ? "dump -\n" : "dump - " + under + "\n";
    if (write(toGame, message.data(), message.size()) != ssize_t(message.size())) return {};
    std::string json = ReadLine();
    std::string answer = ReadLine();
    EXPECT_EQ(answer, "ok");
    // With exceptions off, text that is not JSON gives a discarded value, in which FindNode finds
    // nothing.
    return nlohmann::json::parse(json, nullptr, false);
}

int DriverSession::Finish() {
    if (exitCode) return *exitCode;
    // Closing comes before waiting: a game still reading commands needs the end of input to stop,
    // and waitpid would otherwise block.
    if (toGame >= 0) close(toGame);
    toGame = -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (fromGame >= 0) close(fromGame);
    fromGame = -1;
    // Death by a signal is reported as shells do: signal 11 gives 139.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode;
}

const nlohmann::json* DriverSession::FindNode(const nlohmann::json& dump, const std::string& path) {
    if (!dump.contains("nodes")) return nullptr;
    // The returned pointer points into the dump, so the dump must outlive it.
    for (auto& node : dump["nodes"])
        if (node["path"] == path) return &node;
    return nullptr;
}

const nlohmann::json& NodeIn(const nlohmann::json& dump, const std::string& path) {
    // Static, so that the reference returned for a missing node stays valid after the call.
    static const nlohmann::json missing = {
        {"active", false}, {"visible", false}, {"text", nullptr}, {"alpha", 0.0}, {"rect", {0, 0, 0, 0}}};
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    return node ? *node : missing;
}

bool Active(const nlohmann::json& dump, const std::string& path) { return NodeIn(dump, path)["active"].get<bool>(); }

std::string Text(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& text = NodeIn(dump, path)["text"];
    return text.is_string() ? text.get<std::string>() : "";
}

void UseNoCloudProject(const std::filesystem::path& configHome) {
    // This changes the test program's own environment, so it stays in force for later sessions as
    // well.
    for (const char* name : {"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST", "SUDOKU_CLOUD_API_KEY",
                             "SUDOKU_OAUTH_CLIENT_ID", "SUDOKU_OAUTH_CLIENT_SECRET"})
        unsetenv(name);
    std::filesystem::create_directories(configHome);
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
}

void UseCloudSettingsFile(const std::filesystem::path& configHome, const std::string& lines) {
    UseNoCloudProject(configHome);
    std::filesystem::create_directories(configHome / "sudoku-story");
    // The temporary stream closes at the end of the statement, so the lines are written out before
    // a game can start.
    std::ofstream(configHome / "sudoku-story" / "cloud.conf") << lines;
}

} // namespace testing_support
