// An idle frame of every night screen allocates nothing: the main screen (with the hand hint bobbing and with a
// panel open), the story viewer and the terms popup.
#include "ScreenHarness.h"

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

namespace screens::test {
namespace {

class IdleFrameTest : public ScreenTest {
protected:
    /// Allocations during two seconds of frames after everything has settled.
    long IdleAllocations() {
        Run(2.5f);
        const long before = allocations.load();
        Run(2.f);
        return allocations.load() - before;
    }
};

TEST_F(IdleFrameTest, MainScreenWithTheHandHint) {
    Seed("User", "0_5_17");
    Open("02.Main");
    ASSERT_TRUE(ActiveAt("Canvas/Hand"));
    const long beforeTap = allocations.load();
    Tap("Canvas/Gallery/Next"); // showing an illustration fetches its texts: the counter sees it
    EXPECT_GT(allocations.load() - beforeTap, 0);
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, MainScreenWithTheResetQuestionOpen) {
    Seed("Hand", 0);
    Open("02.Main");
    Tap("Canvas/Header/Options");
    Run(0.6f);
    Tap("Canvas/Option/Panel/Body/Main/Reset");
    ASSERT_TRUE(ActiveAt("Canvas/Option/Panel/Body/Reset/Anim"));
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, StoryViewer) {
    Open("03.Story");
    Key(engine::Key::Right);
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, TermsPopup) {
    Open("+GDPR");
    Tap("Canvas/SafeArea/Popup/ServiceToggle");
    EXPECT_EQ(IdleAllocations(), 0);
}

} // namespace
} // namespace screens::test
