// The game headless on hostile data folders: a games folder that cannot be made, links planted in the folder,
// the modes of what it creates, no shared memory file beside the store while it plays, the folder deleted during
// play, and a store another program holds at start.
#include "DriverSession.h"
#include "PrefFiles.h"

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using testing_support::DriverSession;
using testing_support::FileBytes;
using testing_support::TempDir;

namespace {

const std::vector<std::pair<std::string, testing_support::SeedValue>> returningPlayer = {
    {"User", "0_5_3"}, {"Option", "1_1_10_0_0_0"}, {"TermsOfService", 1}, {"LoadOld", 1}, {"Tuto", 0}};

/// Runs the game headless on `data` with `script` (one command a line); its exit code and everything it printed.
std::pair<int, std::string> RunScript(const std::string& data, const std::string& script) {
    TempDir scratch;
    const auto file = scratch.Path() / "script.txt";
    std::ofstream(file) << script;
    setenv("SUDOKU_ADS_CONSENT", "agree", 0); // as the driver sessions: no consent question over the screens
    const std::string command = testing_support::GameBinary() + " --headless --scene 02.Main --data-dir '" + data +
                                "' --script '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> chunk{};
    while (size_t got = fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), got);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// The script of a short visit: the main screen, the options, one switch saved.
const std::string visit =
    "waitfor 02.Main\ntap Canvas/Header/Options\nwait 0.7\ntap Canvas/Option/Panel/Body/Main/Bgm\n"
    "wait 0.5\n";

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

/// Sets the process's umask for the life of the object (the modes below must not depend on the caller's).
class Umask {
public:
    explicit Umask(mode_t mask) : saved(umask(mask)) {}
    ~Umask() { umask(saved); }

private:
    mode_t saved;
};

struct UnusableGamesFolder {
    const char* name;
    bool fileNamedGames; // DATA/games is a regular file; otherwise the data folder is /proc/self
};

void PrintTo(const UnusableGamesFolder& folder, std::ostream* out) { *out << folder.name; }

class GamesFolderTest : public testing::TestWithParam<UnusableGamesFolder> {};

TEST_P(GamesFolderTest, TheStartGoesOnWithoutTheGamesServiceAndSaysWhy) {
    TempDir data;
    std::string folder = "/proc/self";
    if (GetParam().fileNamedGames) {
        testing_support::SeedPrefs(data.Path(), returningPlayer);
        std::ofstream(data.Path() / "games") << "not a folder";
        folder = data.Path().string();
    }
    auto [code, output] = RunScript(folder, visit);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("playing without the games service"), std::string::npos) << output;
    if (GetParam().fileNamedGames) {
        EXPECT_EQ(FileBytes(data.Path() / "games"), "not a folder");
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, GamesFolderTest,
                         testing::Values(UnusableGamesFolder{"AFileNamedGames", true},
                                         UnusableGamesFolder{"ASystemFolder", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileFolderTest, AFolderTheGameMakesIsPrivateAndAFolderThePlayerNamedKeepsItsMode) {
    Umask mask(022);
    TempDir top;
    const auto made = top.Path() / "new" / "data";
    const auto named = top.Path() / "named";
    std::filesystem::create_directories(named);
    std::filesystem::permissions(named, std::filesystem::perms(0755));
    for (const auto& folder : {made, named}) {
        SCOPED_TRACE(folder.string());
        auto [code, output] = RunScript(folder.string(), visit);
        ASSERT_EQ(code, 0) << output;
        for (const char* name : {"prefs.db", ".lock", "log.txt"})
            EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) {
                EXPECT_EQ(ModeOf(entry.path()) & 077, 0u) << entry.path();
            }
    }
    EXPECT_EQ(ModeOf(made), 0700u);
    EXPECT_EQ(ModeOf(named), 0755u);
}

struct PlantedLink {
    const char* name;
    const char* file; // the file in the data folder that is a link to a file outside it
};

void PrintTo(const PlantedLink& link, std::ostream* out) { *out << link.name; }

class PlantedLinkTest : public testing::TestWithParam<PlantedLink> {};

TEST_P(PlantedLinkTest, IsRefusedWithALogLineAndNothingOutsideTheFolderIsWritten) {
    TempDir data, outside;
    testing_support::SeedPrefs(data.Path(), returningPlayer);
    const auto target = outside.Path() / "target";
    if (std::string(GetParam().file) == "prefs.db") {
        // The store itself: a player's store elsewhere, which the game must neither read nor write.
        std::filesystem::rename(data.Path() / "prefs.db", target);
    } else if (std::string(GetParam().file) == "games") {
        std::filesystem::create_directories(target); // the games service's folder: nothing may be made in it
    } else {
        std::ofstream(target) << "someone else's file\n";
    }
    const std::string before = std::filesystem::is_directory(target) ? "" : FileBytes(target);
    std::filesystem::create_symlink(target, data.Path() / GetParam().file);
    auto [code, output] = RunScript(data.Path().string(), visit);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find(std::string(GetParam().file) + " is a symbolic link"), std::string::npos) << output;
    if (std::filesystem::is_directory(target)) {
        EXPECT_TRUE(std::filesystem::is_empty(target)) << "written through the linked folder";
    } else {
        EXPECT_EQ(FileBytes(target), before);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(data.Path() / GetParam().file));
    if (std::string(GetParam().file) == ".lock") {
        // Said in the log as well (the refusal itself comes before the log is open).
        EXPECT_NE(FileBytes(data.Path() / "log.txt").find(".lock is not used"), std::string::npos);
    }
    for (const auto& entry : std::filesystem::directory_iterator(outside.Path()))
        EXPECT_EQ(entry.path(), target) << "made outside the data folder";
}

INSTANTIATE_TEST_SUITE_P(Links, PlantedLinkTest,
                         testing::Values(PlantedLink{"LockFile", ".lock"}, PlantedLink{"LogFile", "log.txt"},
                                         PlantedLink{"Store", "prefs.db"}, PlantedLink{"GamesFolder", "games"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mapped shared memory file turns a failing write (a folder that turned read-only) into SIGBUS; the one copy
// on the folder keeps the journal's index in its own memory instead.
TEST(HostileFolderTest, NoSharedMemoryFileIsMadeOrMappedWhileThePlayerPlays) {
    TempDir data;
    testing_support::SeedPrefs(data.Path(), returningPlayer);
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    for (int i = 0; i < 3; ++i) {
        game.Expect("tap Canvas/Option/Panel/Body/Main/Bgm");
        game.Expect("wait 0.3");
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.db-shm"));
    const std::string maps = FileBytes("/proc/" + std::to_string(game.Pid()) + "/maps");
    ASSERT_NE(maps.find("sudoku-story"), std::string::npos) << "the game's memory map cannot be read";
    EXPECT_EQ(maps.find("prefs.db"), std::string::npos) << maps;
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.db-shm"));
}

bool Active(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
}
std::string Pref(const nlohmann::json& dump, const std::string& key) {
    if (!dump["prefs"].contains(key)) return "<none>";
    auto& value = dump["prefs"][key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Deleted while the game runs (a reset done the wrong way, a cleaning tool): the next save notices, the folder is
// made again and locked again, the whole state is written, and the player is told.
TEST(HostileFolderTest, AFolderDeletedDuringPlayIsMadeAgainWithTheWholeStateAndThePlayerIsTold) {
    TempDir top;
    const auto data = top.Path() / "data";
    testing_support::SeedPrefs(data, {{"User", "0_7_42"},
                                      {"Option", "1_1_10_0_0_0"},
                                      {"N5_1", "a board in progress"},
                                      {"TermsOfService", 1},
                                      {"LoadOld", 1},
                                      {"Tuto", 0}});
    DriverSession game(data, {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.7");
    game.Expect("tap Canvas/Option/Panel/Body/Main/Bgm");
    game.Expect("wait 0.3");
    EXPECT_FALSE(Active(game.Dump(), "StoreNotice/Recreated"));

    std::filesystem::remove_all(data);
    for (int i = 0; i < 3; ++i) { // music back on, off, on: the last one is what must be kept
        game.Expect("tap Canvas/Option/Panel/Body/Main/Bgm");
        game.Expect("wait 0.3");
    }
    // The writer finds the file gone on its own thread: up to ten seconds of real time, however busy the machine.
    auto dump = game.Dump();
    for (int i = 0; i < 200 && !Active(dump, "StoreNotice/Recreated"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        game.Expect("wait 0.05");
        dump = game.Dump();
    }
    EXPECT_TRUE(Active(dump, "StoreNotice/Recreated"));
    EXPECT_EQ(Text(dump, "StoreNotice/Recreated/Label"),
              "The data folder was deleted during play. It has been made again and your progress is saved.");
    EXPECT_FALSE(Active(dump, "StoreNotice/SaveFailed"));
    const std::string option = Pref(dump, "Option");
    EXPECT_EQ(option.substr(0, 2), "1_");

    // The folder is the game's again: a second copy is refused.
    auto [code, output] = RunScript(data.string(), "wait 0.1\n");
    EXPECT_EQ(code, 75) << output;

    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(ModeOf(data), 0700u);
    auto stored = platform::SqlitePrefStore::Open(data / "prefs.db");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetString("User"), "0_7_42");
    EXPECT_EQ(stored->GetString("N5_1"), "a board in progress");
    EXPECT_EQ(stored->GetString("Option"), option);
    EXPECT_EQ(stored->GetInt("BGM", 9), 1);
    EXPECT_NE(FileBytes(data / "log.txt").find("was deleted during play"), std::string::npos);
}

// Another program holds the store's file when the game starts: no fresh player is shown (it could later be saved
// over the records); the game says so, tries again every second, and shows the real progress once it is free.
TEST(HostileFolderTest, AStoreLockedByAnotherProgramAtStartIsWaitedForAndThenTheRealProgressShows) {
    TempDir data;
    testing_support::SeedPrefs(
        data.Path(),
        {{"User", "0_7_42"}, {"Option", "1_1_10_0_0_0"}, {"TermsOfService", 1}, {"LoadOld", 1}, {"Tuto", 0}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("wait 0.5");
    auto waiting = game.Dump();
    EXPECT_TRUE(Active(waiting, "StartNotice"));
    EXPECT_EQ(Text(waiting, "StartNotice/Label"),
              "The save file is locked by another program. Trying again every second…");
    EXPECT_TRUE(waiting["prefs"].empty()) << waiting["prefs"].dump();
    game.Expect("wait 2"); // a few tries meet the lock
    EXPECT_TRUE(Active(game.Dump(), "StartNotice"));
    sqlite3_close(other);

    game.Expect("waitfor 02.Main");
    auto playing = game.Dump();
    EXPECT_FALSE(Active(playing, "StartNotice"));
    EXPECT_EQ(Pref(playing, "User"), "0_7_42");
    EXPECT_FALSE(Active(playing, "StoreNotice/SaveFailed"));
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_NE(FileBytes(data.Path() / "log.txt").find("locked by another program"), std::string::npos);
    EXPECT_EQ(platform::SqlitePrefStore::Open(data.Path() / "prefs.db")->GetString("User"), "0_7_42");
}

} // namespace
