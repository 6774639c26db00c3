// An idle frame allocates nothing with any of the panels open: the options panel, the tutorial, the clear panel.
#include "PanelHarness.h"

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

namespace ingame::panels::test {
namespace {

class IdleFrameTest : public PanelSceneTest {
protected:
    /// Allocations over two seconds of frames once everything has settled.
    long IdleAllocations() {
        Run(1.5f);
        const long before = allocations.load();
        Run(2.f);
        return allocations.load() - before;
    }
};

TEST_F(IdleFrameTest, NoPanelOpenAllocatesNothing) {
    Start(0, 0);
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, TheOpenOptionsPanelAllocatesNothing) {
    Start(0, 0);
    const long before = allocations.load();
    Tap("Canvas/Header/Options");
    EXPECT_GT(allocations.load() - before, 0); // the tweens: the counter sees them
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, TheOpenTutorialAllocatesNothing) {
    Start(0, 0);
    Tap("Canvas/Header/Tutorial");
    Tap("Canvas/Tutorial/Next");
    Tap("Canvas/Tutorial/Next");
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, TheShownClearPanelAllocatesNothing) {
    Start(0, 0);
    Solve(0, 0);
    Run(2.5f);
    ASSERT_TRUE(Group("Canvas/ClearPanel").interactable);
    EXPECT_EQ(IdleAllocations(), 0);
}

} // namespace
} // namespace ingame::panels::test
