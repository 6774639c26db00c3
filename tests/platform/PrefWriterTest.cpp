// The writer thread of the preference store: the file is held alone while open, failing saves are reported
// with their reason, and a batch reaches the file whole or not at all, wherever the process is killed.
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

// The store holds its file alone from the moment it opens: no other program takes the write lock in the
// middle of play, and no shared memory file is made or mapped (a mapped -shm turns a failing write on a folder
// that became read-only into SIGBUS).
TEST_F(PrefFileTest, AnOpenStoreHoldsItsFileAloneWithoutASharedMemoryFile) {
    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    for (int i = 1; i <= 3; ++i) {
        store->SetString("User", "0_5_" + std::to_string(i));
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    const std::string maps = testing_support::FileBytes("/proc/self/maps");
    EXPECT_EQ(maps.find("prefs.db-shm"), std::string::npos) << maps;

    // Another program can neither write nor read the file meanwhile.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    store->SetString("User", "0_5_4");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->CurrentSaveProblem(), engine::SaveProblem::None);
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    EXPECT_EQ(platform::SqlitePrefStore::Open(file)->GetString("User"), "0_5_4");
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
                // After every write the writer is given all the time it wants: a write that escaped the batch
                // reaches the file on its own whatever the threads' pace, and the kills find it.
                engine::PrefBatch clear(*store);
                store->SetString("Option", "1_1_10_3.5_0_0");
                store->Flush();
                store->SetString("User", "0_5_11"); // the options panel's save, with the old progress
                store->Flush();
                store->DeleteKey("N11_0");
                store->Flush();
                store->SetString("Option", "1_1_10_3.5_0_0");
                store->Flush();
                store->SetString("User", "0_5_12");
                store->Flush();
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
