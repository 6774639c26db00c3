// An idle frame of the in-game scene allocates nothing, with the refresh loops of the pad and controls running.
#include "SceneHarness.h"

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

namespace ingame::test {
namespace {

class IdleFrameTest : public SceneTest {};

TEST_F(IdleFrameTest, IdleFramesAllocateNothing) {
    Open();
    Tap(CellPath(2));
    const long beforeEntry = allocations.load();
    Tap(PadPath(4)); // an entry writes the board string: the counter sees it
    EXPECT_GT(allocations.load() - beforeEntry, 0);
    Run(1.5f); // every tween and flash is over
    const long before = allocations.load();
    Run(2.f); // ten pad refreshes, ten hint badge refreshes, four control refreshes
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
} // namespace ingame::test
