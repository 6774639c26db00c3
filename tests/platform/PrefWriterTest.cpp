// The writer thread of the preference store: a locked file delays writes without losing any or holding the
// caller, failing saves are reported with their reason, and a batch reaches the file whole or not at all,
// wherever the process is killed.
#include "KillingVfs.h"
#include "PrefFileFixture.h"

#include "platform/SqlitePrefStore.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using preftest::PrefFileTest;

/// Polls `done` for up to ten seconds (the writer retries on its own schedule).
template <class F> bool Eventually(F done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

using WriteLock = testing_support::StoreWriteLock;

TEST_F(PrefFileTest, WritesToALockedFileWaitInTheQueueAndLandWhenTheLockClears) {
    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    store->SetString("N3_0", "board");
    ASSERT_TRUE(store->Flush());

    WriteLock lock(file);
    for (int i = 1; i <= 3; ++i)
        store->SetString("User", "0_5_" + std::to_string(i)); // each returns at once
    {
        engine::PrefBatch clear(*store);
        store->DeleteKey("N3_0");
        store->SetString("Option", "1_1_10_0_0_0");
    }
    // Reads see the queued writes.
    EXPECT_EQ(store->GetString("User"), "0_5_3");
    EXPECT_FALSE(store->HasKey("N3_0"));
    EXPECT_TRUE(Eventually([&] { return store->CurrentSaveProblem() == engine::SaveProblem::Locked; }));
    EXPECT_FALSE(store->Flush(50));

    lock.Release();
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->CurrentSaveProblem(), engine::SaveProblem::None);
    store.reset();
    auto reopened = platform::SqlitePrefStore::Open(file);
    EXPECT_EQ(reopened->GetString("User"), "0_5_3");
    EXPECT_EQ(reopened->GetString("Option"), "1_1_10_0_0_0");
    EXPECT_FALSE(reopened->HasKey("N3_0"));
}

TEST_F(PrefFileTest, AFullDiskIsReportedAsSuchAndTheNoticeClearsWhenThereIsRoomAgain) {
    {
        auto seed = platform::SqlitePrefStore::Open(file);
        seed->SetString("User", "0_5_0");
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow past 64 KiB: the large write below meets a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        auto store = platform::SqlitePrefStore::Open(file);
        if (!store) _exit(10);
        store->SetString("N0_0", std::string(256 * 1024, '5'));
        if (!Eventually([&] { return store->CurrentSaveProblem() == engine::SaveProblem::DiskFull; })) _exit(11);
        if (store->GetString("N0_0").size() != 256 * 1024) _exit(12);
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!store->Flush(10000)) _exit(13);
        if (store->CurrentSaveProblem() != engine::SaveProblem::None) _exit(14);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 open, 11 not reported full, 12 read lost, 13 not saved later, 14 still "
                                         "reported";
    EXPECT_EQ(platform::SqlitePrefStore::Open(file)->GetString("N0_0").size(), 256u * 1024);
}

TEST_F(PrefFileTest, AFileOutOfReachAtStartIsNeitherReadAsEmptyNorReplaced) {
    {
        auto seed = platform::SqlitePrefStore::Open(file);
        seed->SetString("User", "0_7_12");
    }
    const std::string before = testing_support::FileBytes(file);
    // A journal that cannot be opened (here a link SQLite refuses) makes the file unreadable for now.
    std::filesystem::create_symlink("/dev/null", file.string() + "-wal");
    engine::SaveProblem problem = engine::SaveProblem::None;
    EXPECT_EQ(platform::SqlitePrefStore::Open(file, {"User"}, &problem), nullptr);
    EXPECT_EQ(problem, engine::SaveProblem::CannotOpen);
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(testing_support::FileBytes(file), before);
}

TEST_F(PrefFileTest, AFileThatCannotBeOpenedIsReportedWithItsReason) {
    std::filesystem::create_directories(file); // a folder where the file should be
    engine::SaveProblem problem = engine::SaveProblem::None;
    EXPECT_EQ(platform::SqlitePrefStore::Open(file, {}, &problem), nullptr);
    EXPECT_EQ(problem, engine::SaveProblem::CannotOpen);
}

// The clear's batch: the board in progress deleted, the records written. Killed at any write, the file
// holds the board (the stage can be finished again) or the clear, never neither.
TEST_F(PrefFileTest, ABatchKilledAtAnyWriteLeavesTheOldOrTheNewStateWhole) {
    bool completed = false;
    for (int killAt = 1; killAt < 60 && !completed; ++killAt) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        {
            auto seed = platform::SqlitePrefStore::Open(file);
            seed->SetString("N11_0", "almost solved");
            seed->SetString("User", "0_5_11");
            seed->SetString("Option", "1_1_10_0_0_0");
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            testing_support::InstallKillingVfs(killAt);
            auto store = platform::SqlitePrefStore::Open(file);
            testing_support::ArmKillingVfs();
            {
                engine::PrefBatch clear(*store);
                store->SetString("Option", "1_1_10_3.5_0_0");
                store->SetString("User", "0_5_11"); // the options panel's save, with the old progress
                store->DeleteKey("N11_0");
                store->SetString("Option", "1_1_10_3.5_0_0");
                store->SetString("User", "0_5_12");
            }
            store.reset();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        completed = WEXITSTATUS(status) == 0;
        if (!completed) {
            ASSERT_EQ(WEXITSTATUS(status), testing_support::killedByVfsExitCode);
        }
        auto after = platform::SqlitePrefStore::Open(file);
        ASSERT_TRUE(after);
        const bool boardKept = after->HasKey("N11_0") && after->GetString("User") == "0_5_11";
        const bool cleared = !after->HasKey("N11_0") && after->GetString("User") == "0_5_12" &&
                             after->GetString("Option") == "1_1_10_3.5_0_0";
        EXPECT_TRUE(boardKept || cleared) << "killed at write " << killAt;
    }
    EXPECT_TRUE(completed);
}

} // namespace
