// Frames allocate nothing with the achievements screen closed, nor while it stands open.
#include "../engine/EngineFixture.h"

#include "engine/ui/Canvas.h"
#include "game/screens/achievements/AchievementsScreen.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// Counting replacements of the global allocation functions, for this test program.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class AchievementsIdleFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }
};

TEST_F(AchievementsIdleFrameTest, FramesAllocateNothingClosedOrOpen) {
    auto& screen = engine::SceneManager::AddPersistent<screens::AchievementsScreen>([] {
        return std::vector<social::UnlockedAchievement>{{"g1", "achievement_towards_the_moon", 1703289600000}};
    });
    Frames(2);
    long before = allocations.load();
    Frames(60);
    EXPECT_EQ(allocations.load() - before, 0) << "closed";

    before = allocations.load();
    screen.Open(); // filling the rows makes texts: the counter sees it
    EXPECT_GT(allocations.load() - before, 0);
    Frames(30); // the fade and the scale have ended
    before = allocations.load();
    Frames(60);
    EXPECT_EQ(allocations.load() - before, 0) << "open";

    screen.Close();
    Frames(30);
    before = allocations.load();
    Frames(60);
    EXPECT_EQ(allocations.load() - before, 0) << "closed again";
}

} // namespace
