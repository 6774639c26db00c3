// The SQLite preference store on a real file: values and kinds survive reopening, and a process killed in
// the middle of a burst of writes loses none of the writes it had flushed.
#include "PrefFileFixture.h"

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using SqlitePrefStoreTest = preftest::PrefFileTest;

TEST_F(SqlitePrefStoreTest, ValuesSurviveReopening) {
    {
        auto store = platform::SqlitePrefStore::Open(file);
        ASSERT_TRUE(store);
        store->SetString("User", "0_5_0");
        store->SetInt("LoadOld", 0);
        store->SetInt("Login", -1);
        store->SetString("Empty", "");
        store->SetString("Unicode", "달빛 — лунный свет");
        store->SetInt("Kind", 3);
        store->SetString("Kind", "now a text"); // another kind replaces the value
        store->SetInt("Gone", 1);
        store->DeleteKey("Gone");
    }
    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("User"), "0_5_0");
    EXPECT_EQ(store->GetInt("LoadOld", 9), 0);
    EXPECT_EQ(store->GetInt("Login", 9), -1);
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "x"), "");
    EXPECT_EQ(store->GetString("Unicode"), "달빛 — лунный свет");
    EXPECT_EQ(store->GetString("Kind"), "now a text");
    EXPECT_EQ(store->GetInt("Kind", 7), 7);
    EXPECT_FALSE(store->HasKey("Gone"));
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    ASSERT_TRUE(store->Flush());
    store.reset(); // the store holds its file alone while open
    EXPECT_TRUE(platform::SqlitePrefStore::Open(file)->All().empty());
}

TEST_F(SqlitePrefStoreTest, AKilledWriterLosesNothingItHadWritten) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        auto store = platform::SqlitePrefStore::Open(file);
        if (!store) _exit(3);
        for (int i = 0;; ++i) {
            store->SetString("N" + std::to_string(i % 50) + "_0", "board " + std::to_string(i));
            store->SetInt("Counter", i);
            // Tell the parent only after both writes are confirmed on disk.
            if (!store->Flush()) _exit(5);
            if (write(report[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    close(report[1]);
    int last = -1, value = 0;
    while (last < 400 && read(report[0], &value, sizeof value) == sizeof value)
        last = value;
    kill(child, SIGKILL);
    // Writes reported before the kill may be followed by a few more that finished unreported.
    while (read(report[0], &value, sizeof value) == sizeof value)
        last = value;
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    int counter = store->GetInt("Counter", -1);
    EXPECT_GE(counter, last);
    EXPECT_LE(counter, last + 1);
    // Every board key holds its latest write. The key of the write after the counter may already hold that
    // next board: the two writes of a round are separate commits, and the kill can fall between them.
    for (int i = std::max(0, counter - 48); i <= counter; ++i)
        EXPECT_EQ(store->GetString("N" + std::to_string(i % 50) + "_0"), "board " + std::to_string(i));
    if (counter >= 49) {
        std::string oldest = store->GetString("N" + std::to_string((counter + 1) % 50) + "_0");
        EXPECT_TRUE(oldest == "board " + std::to_string(counter - 49) ||
                    oldest == "board " + std::to_string(counter + 1))
            << oldest;
    }
}

TEST_F(SqlitePrefStoreTest, AnUnopenableFileIsReportedNotFatal) {
    std::filesystem::create_directories(folder / "is-a-folder");
    EXPECT_EQ(platform::SqlitePrefStore::Open(folder / "is-a-folder"), nullptr);
}
} // namespace
