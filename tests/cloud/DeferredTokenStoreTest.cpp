// The token store made at first use: nothing is asked of the secret service before a call needs the token.
#include "services/cloud/DeferredTokenStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(DeferredTokenStore, MakesTheStoreOnceAtTheFirstCallFromAnyThread) {
    std::atomic<int> made = 0;
    cloud::DeferredTokenStore store([&made] {
        ++made;
        return std::make_unique<cloud::MemoryTokenStore>();
    });
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(store.Made());
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&store] { store.Save("token"); });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(store.Load(), "token");
    store.Clear();
    EXPECT_EQ(store.Load(), std::nullopt);
}

TEST(DeferredTokenStore, AFactoryThatGivesNothingLeavesASessionStore) {
    cloud::DeferredTokenStore store([] { return std::unique_ptr<cloud::TokenStore>(); });
    store.Save("token");
    EXPECT_EQ(store.Load(), "token");
    EXPECT_FALSE(store.Persistent());
}

} // namespace
