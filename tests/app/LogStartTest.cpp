// The log of the real game: where it goes, what a normal first start says, and what programs it starts inherit.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

// The tests look at where the log is written, what it says after a first start and which open
// files a started program receives. RunWithEnvironment spawns the game directly, because the
// default folders come into play when no data folder is passed; the other tests use DriverSession
// with a folder. POSIX leaves the declaration of environ to the program, and it must stand outside
// the unnamed namespace to name the C library's variable. Log and profile are read after the game
// has ended.
extern char** environ;

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {

/// Runs the game headless with `script` and only the environment changes given (no --data-dir); its exit code.
int RunWithEnvironment(const std::filesystem::path& script, const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        std::string item = *entry;
        bool replaced = false;
        // Names are compared up to and including '=', so a change to "HOME=" does not drop
        // "HOMEDIR=...". An inherited entry with the same name has to go, or the child would get
        // two values for it.
        for (const std::string& change : changes)
            replaced = replaced || item.substr(0, item.find('=') + 1) == change.substr(0, change.find('=') + 1);
        if (!replaced) environment.push_back(item);
    }
    environment.insert(environment.end(), changes.begin(), changes.end());
    environment.push_back("SUDOKU_ADS_CONSENT=agree");
    // envp points into the strings of environment, so that vector must not change from here until
    // the spawn. The closing null pointer marks the end of the array.
    std::vector<char*> envp;
    for (auto& item : environment)
        envp.push_back(item.data());
    envp.push_back(nullptr);
    std::string binary = testing_support::GameBinary();
    std::vector<std::string> args{binary, "--headless", "--script", script.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, and it takes the path as given
    // without searching PATH. The -1 cannot be mistaken for an exit code, which lies between 0 and
    // 255.
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A game ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LogStartTest, TheLogGoesToTheStateFolderUnlessADataFolderIsGiven) {
    TempDir home;
    std::filesystem::path script = home.Path() / "script.txt";
    std::ofstream(script) << "waitfor +GDPR\n";
    for (bool xdg : {true, false}) {
        SCOPED_TRACE(xdg ? "XDG_STATE_HOME set" : "default under HOME");
        std::filesystem::path state = xdg ? home.Path() / "state" : home.Path() / ".local/state";
        std::vector<std::string> changes = {"HOME=" + home.Path().string(),
                                            "XDG_DATA_HOME=" + (home.Path() / "data").string()};
        // An empty XDG_STATE_HOME counts as unset, so the second pass expects .local/state under
        // HOME. Passing it empty also displaces a value inherited from the test's own environment.
        changes.push_back(xdg ? "XDG_STATE_HOME=" + state.string() : "XDG_STATE_HOME=");
        ASSERT_EQ(RunWithEnvironment(script, changes), 0);
        EXPECT_NE(testing_support::ReadFileText(state / "sudoku-story" / "log.txt").find("[INFO]"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(home.Path() / "data" / "sudoku-story" / "log.txt"));
        // The store's presence proves that the game used this data folder, which gives the missing
        // log beside it a meaning.
        EXPECT_TRUE(std::filesystem::exists(home.Path() / "data" / "sudoku-story" / "prefs.db"));
    }
}

TEST(LogStartTest, ANormalFirstStartLogsNoErrorAndNoPlayerId) {
    TempDir data;
    {
        DriverSession game(data.Path());
        game.Expect("waitfor +GDPR");
        game.Expect("wait 1");
        EXPECT_EQ(game.Finish(), 0);
    }
    std::string log = testing_support::ReadFileText(data.Path() / "log.txt");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    std::string profile = testing_support::ReadFileText(data.Path() / "games" / "profile.txt");
    // The first 3 characters are "id=". For "id=g77\n" the line end is at 6, so 3 characters from
    // position 3 give "g77".
    auto id = profile.substr(3, profile.find('\n') - 3);
    // An empty id has to stop the test here, because find with an empty string matches at position
    // 0 and would be reported as a leaked id.
    ASSERT_FALSE(id.empty()) << "a first start makes the games profile";
    EXPECT_EQ(log.find(id), std::string::npos) << "the player id " << id << " is in the log:\n" << log;
}

TEST(LogStartTest, TheBrowserOpenerInheritsNoFilesOfTheGame) {
    TempDir data, bin;
    // A stand-in for the desktop's opener: it lists the descriptors it was given, then answers the sign-in page's
    // redirect as a player who declines, so the game's sign-in ends.
    std::filesystem::path report = bin.Path() / "descriptors.txt";
    std::filesystem::path opener = bin.Path() / "xdg-open";
    // The listing is written to a .part file and then renamed, so the loop that waits for the
    // report cannot see it half written. The field function takes one query parameter out of the
    // page address, and curl runs in the background so the opener returns at once.
    std::ofstream(opener) << "#!/bin/sh\n"
                          << "ls -l /proc/self/fd > '" << report.string() << ".part' 2>&1\n"
                          << "mv '" << report.string() << ".part' '" << report.string() << "'\n"
                          << "field() { printf '%s' \"$1\" | sed -n \"s/.*[?&]$2=\\([^&]*\\).*/\\1/p\" | "
                             "sed 's/%3A/:/g; s/%2F/\\//g'; }\n"
                          << "(curl -s -m 5 \"$(field \"$1\" redirect_uri)?error=access_denied&state=$(field \"$1\" "
                             "state)\" >/dev/null &)\n";
    // Without the execute permission the script could not be started as xdg-open.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Descriptors this test process passes on itself (from ctest, for one) are not the game's.
    std::set<std::string> passedOn;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = std::atoi(entry.path().filename().c_str());
        // Descriptors without FD_CLOEXEC survive an exec, so these are the ones a child receives
        // from this process. A negative result means the descriptor is no longer open.
        int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) passedOn.insert(entry.path().filename().string());
    }
    // Google's sign-in for installed apps (not the emulator's): the game opens the sign-in page in the browser.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    const char* emulator = std::getenv("FIREBASE_AUTH_EMULATOR_HOST");
    // Copied into a string, because the pointer from getenv may not outlive the unsetenv below.
    std::string emulatorHost = emulator ? emulator : "";
    setenv("PATH", (bin.Path().string() + ":" + path).c_str(), 1);
    unsetenv("FIREBASE_AUTH_EMULATOR_HOST");
    setenv("SUDOKU_CLOUD_PROJECT_ID", "demo-test", 1);
    setenv("SUDOKU_CLOUD_API_KEY", "test-key", 1);
    setenv("SUDOKU_OAUTH_CLIENT_ID", "test-client", 1);
    testing_support::SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"LoadOld", 1}, {"User", "0_5_0"}});
    DriverSession game(data.Path());
    // The game already has its copy, so the test process goes back to its former settings at once
    // and later tests do not start with these.
    setenv("PATH", path.c_str(), 1);
    if (!emulatorHost.empty()) setenv("FIREBASE_AUTH_EMULATOR_HOST", emulatorHost.c_str(), 1);
    unsetenv("SUDOKU_CLOUD_PROJECT_ID");
    unsetenv("SUDOKU_CLOUD_API_KEY");
    unsetenv("SUDOKU_OAUTH_CLIENT_ID");
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    // The opener is a separate process running in real time, so each round both advances the game
    // and sleeps 50 ms. The 100 rounds allow at least 5 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(report); ++i) {
        game.Expect("wait 0.1");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(std::filesystem::exists(report)) << "the opener did not run";
    game.Expect("wait 1");
    EXPECT_EQ(game.Finish(), 0);
    // Standard input, output and error, and the folder ls itself reads: nothing else.
    std::istringstream lines(testing_support::ReadFileText(report));
    std::vector<std::string> inherited;
    for (std::string line; std::getline(lines, line);) {
        auto arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        // In an ls line that ends "00:00 5 -> /tmp/a", the text between the last space before the
        // arrow and the arrow is "5", and the target starts 4 characters after the arrow's
        // position. Lines without an arrow, such as the total, were skipped above.
        std::string fd = line.substr(line.rfind(' ', arrow - 1) + 1, arrow - line.rfind(' ', arrow - 1) - 1);
        std::string target = line.substr(arrow + 4);
        // The shell's own copy of its script is not the game's.
        if (fd == "0" || fd == "1" || fd == "2" || target.find("/proc/") == 0 || target == opener.string() ||
            passedOn.count(fd))
            continue;
        inherited.push_back(fd + " -> " + target);
    }
    EXPECT_TRUE(inherited.empty()) << ::testing::PrintToString(inherited);
}

} // namespace
