// The game headless on damaged, odd, locked and shared data folders: a damaged store starts as the returning
// player and says so once, a row without a key never stops the start, a second copy on the same folder
// refuses to run and writes nothing, and failing saves (a file-size limit) show a notice until saving works again.
#include "DriverSession.h"
#include "PrefFiles.h"

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using testing_support::DriverSession;
using testing_support::FileBytes;
using testing_support::TempDir;

namespace {

// Each test prepares prefs.db or the folder's .lock file in a certain state, starts the game and
// compares the dumped preferences, the StoreNotice nodes and the files left behind. DriverSession
// serves where the game has to be steered while it runs; RunOnce serves where it should end by
// itself and its exit code and printed text matter. Exit code 75 stands for a refused start on a
// folder in use. Files are compared or reopened after Finish where the game's last writes count.
const std::vector<std::string> mainScreen = {"--scene", "02.Main"};

std::string Pref(const nlohmann::json& dump, const std::string& key) {
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}
// A missing node is reported as a failure here, so expecting false cannot pass because of a
// misspelt path.
bool Active(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    EXPECT_NE(node, nullptr) << path;
    return node && (*node)["active"].get<bool>();
}
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
}

/// Runs the game headless without a script (one frame) on `data`; its exit code and everything it printed.
std::pair<int, std::string> RunOnce(const std::filesystem::path& data) {
    // 2>&1 joins standard error to the output, so a refusal is caught whichever stream it is
    // printed to. The quotes keep a path with spaces in one piece.
    const std::string command = testing_support::GameBinary() + " --headless --data-dir '" + data.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> chunk{};
    // The pipe is read to its end before pclose waits for the game; otherwise a game with much to
    // print could block on a full pipe.
    while (size_t got = fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), got);
    // pclose returns a wait status, not an exit code, so it has to be decoded; an end by signal
    // gives -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Every file in the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // Subfolders are not entered, so two snapshots compare the files directly in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    return files;
}

TEST(StoreStartTest, ADamagedStoreStartsAsTheReturningPlayerKeepsTheFileAsideAndSaysSoOnce) {
    TempDir data;
    const auto file = data.Path() / "prefs.db";
    testing_support::WriteReturningPlayer(file, 23); // Korean
    // The damage hits the page that holds board 40, while the test expects User and board 199 to
    // come through the recovery.
    testing_support::CorruptPageHolding(file, testing_support::BoardMarker(40));
    {
        DriverSession game(data.Path(), mainScreen);
        game.Expect("waitfor 02.Main");
        auto dump = game.Dump();
        EXPECT_EQ(Pref(dump, "User"), "0_7_12");
        EXPECT_EQ(Pref(dump, "N199_2"), testing_support::BoardMarker(199));
        EXPECT_TRUE(Active(dump, "StoreNotice/Damaged"));
        EXPECT_EQ(Text(dump, "StoreNotice/Damaged/Label"),
                  "일부 설정을 읽을 수 없었습니다. 나머지 진행 상황은 그대로 남아 있습니다.");
        EXPECT_FALSE(Active(dump, "StoreNotice/SaveFailed"));
        // The damage notice has to disappear by itself, without a tap.
        game.Expect("wait 9");
        EXPECT_FALSE(Active(game.Dump(), "StoreNotice/Damaged"));
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(testing_support::KeptAsideStores(data.Path()).size(), 1u);
    // The clean store holds the player; the next start has nothing to say.
    DriverSession again(data.Path(), mainScreen);
    again.Expect("waitfor 02.Main");
    auto dump = again.Dump();
    EXPECT_EQ(Pref(dump, "User"), "0_7_12");
    EXPECT_FALSE(Active(dump, "StoreNotice/Damaged"));
    EXPECT_EQ(again.Finish(), 0);
    // The count is still one, so the second start did not set another file aside.
    EXPECT_EQ(testing_support::KeptAsideStores(data.Path()).size(), 1u);
}

TEST(StoreStartTest, RowsWithoutAKeyOrWithBlobRecordsNeverStopTheStart) {
    TempDir data;
    // SQLite allows NULL in a primary key that is not an INTEGER one, and NULLs do not clash with
    // each other, so both rows without a key go in. The cast stores User as a blob, although its
    // column is declared TEXT.
    testing_support::ExecSql(data.Path() / "prefs.db",
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY, ivalue INTEGER, tvalue TEXT);"
                             "INSERT INTO prefs VALUES (NULL, NULL, '0_1_1');"
                             "INSERT INTO prefs VALUES (NULL, NULL, NULL);"
                             "INSERT INTO prefs VALUES ('User', NULL, CAST('0_7_12' AS BLOB));"
                             "INSERT INTO prefs VALUES ('Option', NULL, '1_1_10_0_0_0');"
                             "INSERT INTO prefs VALUES ('TermsOfService', 1, NULL);"
                             "INSERT INTO prefs VALUES ('LoadOld', 1, NULL);");
    DriverSession game(data.Path(), mainScreen);
    game.Expect("waitfor 02.Main");
    auto dump = game.Dump();
    EXPECT_EQ(Pref(dump, "User"), "0_7_12");
    EXPECT_FALSE(Active(dump, "StoreNotice/Damaged"));
    EXPECT_EQ(game.Finish(), 0);
    // Read from the file through the store class after the game has ended, so this checks what was
    // saved and not what the game held in memory.
    EXPECT_EQ(platform::SqlitePrefStore::Open(data.Path() / "prefs.db")->GetString("User"), "0_7_12");
}

TEST(StoreStartTest, ASecondCopyOnTheSameFolderRefusesInThePlayersLanguageAndWritesNothing) {
    TempDir data;
    // The third field of Option selects the language: 30 leads to the Russian message expected
    // below.
    testing_support::SeedPrefs(data.Path(), {{"User", "0_5_3"}, {"Option", "1_1_30_0_0_0"}, {"TermsOfService", 1}});
    DriverSession first(data.Path(), mainScreen);
    first.Expect("waitfor 02.Main");
    first.Expect("wait 0.5");
    // Taken while the first copy is running, since closing it could write to the folder as well.
    const auto before = Snapshot(data.Path());

    auto [code, output] = RunOnce(data.Path());
    EXPECT_EQ(code, 75);
    EXPECT_NE(output.find("Игра уже запущена с этой папкой данных."), std::string::npos) << output;
    const auto after = Snapshot(data.Path());
    // Equal sizes rule out added files, and the loop below finds those that were changed or
    // removed.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        auto found = after.find(name);
        EXPECT_TRUE(found != after.end() && found->second == bytes) << name << " changed";
    }

    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(RunOnce(data.Path()).first, 0); // the lock went with the first copy
}

TEST(StoreStartTest, ALockLeftByAKilledCopyDoesNotBlockTheNextStart) {
    TempDir data;
    // The child takes the lock in place of a game. It leaves through _exit, so it does not run the
    // test framework's exit code or remove the temporary folder that the parent still uses.
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = open((data.Path() / ".lock").c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        pause();
        _exit(0);
    }
    // The holder has the lock once a copy is refused; then it is killed.
    int refusedCode = -1;
    // The child may not have the lock yet, in which case RunOnce is a normal run and is tried
    // again 20 ms later. After 200 tries the loop gives up and the check below fails.
    for (int i = 0; i < 200 && refusedCode != 75; ++i) {
        refusedCode = RunOnce(data.Path()).first;
        if (refusedCode != 75) usleep(20000);
    }
    EXPECT_EQ(refusedCode, 75);
    // SIGKILL cannot be caught, so the holder has no chance to tidy up. The kernel drops the flock
    // with the process, while the .lock file stays; waitpid makes sure the process is gone before
    // the next start.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / ".lock"));
    EXPECT_EQ(RunOnce(data.Path()).first, 0);
}

// A file-size limit (ulimit -f) met in the middle of play: the game is not killed by the limit's signal, the
// full-disk notice shows in the player's language, and it goes once the limit is lifted and a save lands.
TEST(StoreStartTest, FailingSavesShowTheReasonUntilASaveSucceedsAgain) {
    TempDir data;
    testing_support::SeedPrefs(
        data.Path(),
        {{"User", "0_5_3"}, {"Option", "1_1_15_0_0_0"}, {"TermsOfService", 1}, {"LoadOld", 1}, {"Tuto", 0}});
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    DriverSession game(data.Path(), mainScreen);
    game.Expect("waitfor 02.Main");
    game.Expect("wait 0.5");
    // From now on no file of the game may grow much: room for a few saves more, not for a few dozen.
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    rlimit small = unlimited;
    small.rlim_cur = rlim_t(largest + 24 * 1024);
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &small, nullptr), 0);
    auto waitUntil = [&](bool shown) {
        // The writer retries on its own thread and clock: up to ten seconds of real time, however busy the machine.
        for (int i = 0; i < 200; ++i) {
            if (Active(game.Dump(), "StoreNotice/SaveFailed") == shown) return true;
            game.Expect("wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    EXPECT_FALSE(Active(game.Dump(), "StoreNotice/SaveFailed"));
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    bool shown = false;
    for (int i = 0; i < 40 && !shown; ++i) {
        // Every switch is saved at once: the journal grows by a page or two a time.
        ASSERT_EQ(game.Command("tap Canvas/Option/Panel/Body/Main/Bgm"), "ok") << "the game ended at save " << i;
        game.Expect("wait 0.1");
        shown = Active(game.Dump(), "StoreNotice/SaveFailed");
    }
    if (!shown) shown = waitUntil(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Text(game.Dump(), "StoreNotice/SaveFailed/Label"),
              "Fortschritt kann nicht gespeichert werden: Der Datenträger ist voll");
    game.Expect("wait 1"); // play goes on; the retries add no log lines
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &unlimited, nullptr), 0);
    EXPECT_TRUE(waitUntil(false));
    const std::string bgm = Pref(game.Dump(), "BGM");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(std::to_string(platform::SqlitePrefStore::Open(data.Path() / "prefs.db")->GetInt("BGM", 9)), bgm);
    const std::string log = FileBytes(data.Path() / "log.txt");
    size_t errors = 0;
    for (size_t at = log.find("progress cannot be saved"); at != std::string::npos;
         at = log.find("progress cannot be saved", at + 1))
        ++errors;
    EXPECT_EQ(errors, 1u) << log;
}

TEST(StoreStartTest, AStoreThatCannotBeOpenedGivesARunWithTheNoticeShownThroughout) {
    TempDir data;
    std::filesystem::create_directories(data.Path() / "prefs.db"); // a folder where the file should be
    DriverSession game(data.Path(), mainScreen);
    game.Expect("waitfor 02.Main");
    game.Expect("wait 0.5");
    auto dump = game.Dump();
    EXPECT_TRUE(Active(dump, "StoreNotice/SaveFailed"));
    EXPECT_EQ(Text(dump, "StoreNotice/SaveFailed/Label"), "Progress can’t be saved: the save file cannot be opened");
    EXPECT_EQ(game.Finish(), 0);
    // The folder must still be there: the game may not remove what stands in the way of its store.
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "prefs.db"));
}

} // namespace
