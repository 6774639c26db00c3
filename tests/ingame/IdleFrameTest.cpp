// An idle frame of the in-game scene allocates nothing, with the refresh loops of the pad and controls running.
#include "AllocationCounter.h"
#include "SceneHarness.h"

namespace ingame::test {
namespace {

class IdleFrameTest : public SceneTest {};

TEST_F(IdleFrameTest, IdleFramesAllocateNothing) {
    Open();
    Tap(CellPath(2));
    const long beforeEntry = testing_support::AllocationCount();
    Tap(PadPath(4)); // an entry writes the board string: the counter sees it
    EXPECT_GT(testing_support::AllocationCount() - beforeEntry, 0);
    Run(1.5f); // every tween and flash is over
    const long before = testing_support::AllocationCount();
    Run(2.f); // ten pad refreshes, ten hint badge refreshes, four control refreshes
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

} // namespace
} // namespace ingame::test
