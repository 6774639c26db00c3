// The game headless on a data folder (or a store) it cannot write: the records are read and shown as they are,
// with the notice naming the reason, and nothing in the folder changes. Run as root, the test first gives up the
// rights to pass over file modes, so that a read-only mode means what it says (a program of its own: the rights
// do not come back).
#include "DriverSession.h"
#include "PrefFiles.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <map>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

using testing_support::DriverSession;
using testing_support::FileBytes;
using testing_support::TempDir;

namespace {

/// Drops the capabilities that let root write where the modes forbid it, for this process and what it starts.
void GiveUpFileOverrides() {
    if (geteuid() != 0) return;
    const int caps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_LINUX_IMMUTABLE};
    for (int cap : caps)
        ASSERT_EQ(prctl(PR_CAPBSET_DROP, cap, 0, 0, 0), 0) << "cannot drop capability " << cap;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    for (int cap : caps) {
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

bool Active(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["active"].get<bool>();
}
std::string Text(const nlohmann::json& dump, const std::string& path) {
    const auto* node = DriverSession::FindNode(dump, path);
    return node && (*node)["text"].is_string() ? (*node)["text"].get<std::string>() : "";
}

/// Every file in the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
    return files;
}

struct ReadOnlyPlace {
    const char* name;
    bool folder;  // the whole folder read-only; otherwise only the store's file
    bool damaged; // a page of the store is damaged (it cannot be kept aside there)
};

void PrintTo(const ReadOnlyPlace& place, std::ostream* out) { *out << place.name; }

class ReadOnlyStartTest : public testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(ReadOnlyStartTest, ShowsTheRealProgressWithTheReasonAndWritesNothing) {
    GiveUpFileOverrides();
    TempDir data;
    const auto file = data.Path() / "prefs.db";
    std::string user = "0_7_42", board = "N3_0", boardText = "a board in progress";
    if (GetParam().damaged) {
        testing_support::WriteReturningPlayer(file, 15); // German
        // A file of the rollback journal (an earlier version, another tool) reads without a journal being made:
        // its damage is found there, and it cannot be kept aside.
        testing_support::ExecSql(file, "PRAGMA journal_mode=DELETE;");
        testing_support::CorruptPageHolding(file, testing_support::BoardMarker(40));
        user = "0_7_12", board = "N199_2", boardText = testing_support::BoardMarker(199);
    } else {
        testing_support::SeedPrefs(data.Path(), {{"User", "0_7_42"},
                                                 {"Option", "1_1_15_0_0_0"},
                                                 {"N3_0", "a board in progress"},
                                                 {"TermsOfService", 1},
                                                 {"LoadOld", 1},
                                                 {"Tuto", 0}});
    }
    // The modes are given back however the test ends, so that the folder can be removed.
    struct Writable {
        std::filesystem::path folder, file;
        ~Writable() {
            std::error_code error;
            std::filesystem::permissions(folder, std::filesystem::perms(0700), error);
            std::filesystem::permissions(file, std::filesystem::perms(0600), error);
        }
    } writable{data.Path(), file};
    std::filesystem::permissions(file, std::filesystem::perms(0400));
    if (GetParam().folder) {
        // The game's own files are there from an earlier run: only the store matters here.
        std::ofstream(data.Path() / ".lock");
        std::ofstream(data.Path() / "log.txt");
        std::filesystem::permissions(data.Path(), std::filesystem::perms(0500));
    }
    const auto before = Snapshot(data.Path());
    {
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        auto dump = game.Dump();
        EXPECT_EQ(dump["prefs"].value("User", ""), user);
        EXPECT_EQ(dump["prefs"].value(board, ""), boardText);
        EXPECT_TRUE(Active(dump, "StoreNotice/SaveFailed"));
        EXPECT_EQ(Text(dump, "StoreNotice/SaveFailed/Label"),
                  "Fortschritt kann nicht gespeichert werden: Der Ordner ist schreibgeschützt");
        game.Expect("tap Canvas/Header/Options");
        game.Expect("wait 0.7");
        game.Expect("tap Canvas/Option/Panel/Body/Main/Bgm"); // play goes on; the change stays in memory
        EXPECT_EQ(game.Finish(), 0);
    }
    // The store is as it was, and nothing was made beside it (the log and the lock may be written where allowed).
    const auto after = Snapshot(data.Path());
    EXPECT_TRUE(after.at("prefs.db") == before.at("prefs.db")) << "the store changed";
    for (const auto& [name, bytes] : after)
        EXPECT_TRUE(before.count(name) || name == "log.txt" || name == ".lock") << name << " was made";
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStartTest,
                         testing::Values(ReadOnlyPlace{"Folder", true, false}, ReadOnlyPlace{"StoreFile", false, false},
                                         ReadOnlyPlace{"FolderWithADamagedStore", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
