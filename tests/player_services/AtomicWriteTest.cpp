// Saved-game writes survive a writer killed at any moment: the file always holds one whole version.
#include "services/social/AtomicFile.h"

#include "Pump.h"
#include "TempFolder.h"
#include "services/social/DesktopSocialService.h"
#include "services/social/SavedGameFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace social;

namespace {

// The child: commits the two versions in turn for ever, telling the parent after each commit.
[[noreturn]] void WriteForEver(const std::filesystem::path& folder, const std::string& a, const std::string& b,
                               int progress) {
    DesktopSocialSettings settings;
    settings.dataFolder = folder;
    DesktopSocialService service(settings);
    service.Authenticate(true, {});
    testing_support::Pump();
    for (unsigned round = 0;; ++round) {
        const std::string& content = round % 2 == 0 ? a : b;
        SavedGameMetadata game;
        service.OpenSavedGame("slot", DataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                              [&](SavedGameStatus, SavedGameMetadata opened) { game = opened; });
        testing_support::Pump();
        service.CommitSavedGame(game, SavedGameUpdate{std::chrono::milliseconds(round), "round"},
                                std::vector<std::uint8_t>(content.begin(), content.end()), {});
        testing_support::Pump();
        char tick = 1;
        if (::write(progress, &tick, 1) != 1) ::_exit(3);
    }
}

std::string Version(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    if (!text) return "missing";
    auto game = DecodeSavedGame(*text);
    if (!game) return "torn";
    return std::string(game->data.begin(), game->data.end());
}

} // namespace

TEST(AtomicWrite, KilledWriterLeavesTheOldOrTheNewWholeFile) {
    testing_support::TempFolder folder;
    const std::string oldContent = "old complete content";
    const std::string a(300000, 'a');
    const std::string b = std::string(200000, 'b') + "end";

    DesktopSocialSettings settings;
    settings.dataFolder = folder.Path();
    DesktopSocialService service(settings);
    service.Authenticate(true, {});
    testing_support::Pump();
    std::filesystem::path file = service.SavedGameFile("slot");
    StoredSavedGame initial;
    initial.data.assign(oldContent.begin(), oldContent.end());
    ASSERT_TRUE(WriteFileAtomically(file, EncodeSavedGame(initial)));

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            WriteForEver(folder.Path(), a, b, progress[1]);
        }
        ::close(progress[1]);
        // Let the child finish a few commits (a different number each round), reading the file meanwhile.
        int commits = 0;
        char tick = 0;
        while (commits < 1 + round % 4 && ::read(progress[0], &tick, 1) == 1) {
            ++commits;
            std::string seen = Version(file);
            EXPECT_TRUE(seen == oldContent || seen == a || seen == b) << seen.substr(0, 40);
        }
        // Kill it at an arbitrary point: after a few more reads of the file, most likely mid-write.
        for (int i = 0; i < round * 3; ++i) {
            std::string seen = Version(file);
            EXPECT_TRUE(seen == oldContent || seen == a || seen == b) << seen.substr(0, 40);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        std::string after = Version(file);
        EXPECT_TRUE(after == oldContent || after == a || after == b) << after.substr(0, 40);
    }

    // A later run reads and writes the saved game normally; the dead writers' temp files never stand in the way.
    SavedGameMetadata game;
    service.OpenSavedGame("slot", DataSource::ReadCacheOrNetwork, ConflictStrategy::UseMostRecentlySaved,
                          [&](SavedGameStatus status, SavedGameMetadata opened) {
                              EXPECT_EQ(status, SavedGameStatus::Success);
                              game = opened;
                          });
    testing_support::Pump();
    service.CommitSavedGame(game, {}, {'n', 'e', 'w'}, {});
    testing_support::Pump();
    EXPECT_EQ(Version(file), "new");
}

TEST(AtomicWrite, FailedWriteKeepsTheOldFile) {
    testing_support::TempFolder folder;
    std::filesystem::path file = folder.Path() / "sub" / "file.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    EXPECT_EQ(ReadWholeFile(file).value_or(""), "old");
    // The target's folder turned read-only: the write fails and the old content stays.
    std::filesystem::permissions(file.parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool wrote = WriteFileAtomically(file, "new");
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(wrote);
    }
    if (!wrote) {
        EXPECT_EQ(ReadWholeFile(file).value_or(""), "old");
    }
    // A path whose parent is a file cannot be written at all.
    EXPECT_FALSE(WriteFileAtomically(file / "child", "x"));
    EXPECT_EQ(ReadWholeFile(file).value_or(""), wrote ? "new" : "old");
}
