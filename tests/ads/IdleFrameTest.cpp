// Frames allocate nothing with the sound and ads managers idle, nor while the rewarded video plays.
#include "AdsFixture.h"

#include "game/sound/SoundManager.h"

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

class IdleFrameTest : public AdsFixture {};

TEST_F(IdleFrameTest, IdleFramesAllocateNothing) {
    SoundManager& sound = engine::SceneManager::AddPersistent<SoundManager>();
    AdmobManager& manager = StartAgreed();
    manager.LoadReward();
    Results results;
    Frames(2);
    ASSERT_TRUE(manager.ShowReward(results.Callback()));
    Seconds(1);
    Tap("AdOverlay/Panel/Close");
    sound.PlaySFX("ButtonClick");
    const long beforePress = allocations.load();
    sound.PlaySFX("CellClick"); // a press makes a player: the counter sees it
    EXPECT_GT(allocations.load() - beforePress, 0);
    Seconds(8); // the callback has run, the next video is loaded, the effect players are released
    ASSERT_EQ(results.heard.size(), 1u);
    ASSERT_EQ(sound.SfxPlayerCount(), 0u);
    const long before = allocations.load();
    Seconds(3);
    EXPECT_EQ(allocations.load() - before, 0);
}

TEST_F(IdleFrameTest, FramesOfThePlayingVideoAllocateNothing) {
    AdmobManager& manager = StartAgreed();
    manager.LoadReward();
    Results results;
    Frames(2);
    ASSERT_TRUE(manager.ShowReward(results.Callback()));
    Seconds(3.1);
    const long before = allocations.load();
    Frames(60); // the moon and stars move, the countdown turns to the next second
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(TextOf("AdOverlay/Panel/Countdown"), "11");
}

} // namespace
