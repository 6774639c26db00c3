// An idle frame allocates nothing with any of the panels open: the options panel, the tutorial, the clear panel.
#include "AllocationCounter.h"
#include "PanelHarness.h"

namespace ingame::panels::test {
namespace {

class IdleFrameTest : public PanelSceneTest {
protected:
    /// Allocations over two seconds of frames once everything has settled.
    long IdleAllocations() {
        Run(1.5f);
        const long before = testing_support::AllocationCount();
        Run(2.f);
        return testing_support::AllocationCount() - before;
    }
};

TEST_F(IdleFrameTest, NoPanelOpenAllocatesNothing) {
    Start(0, 0);
    EXPECT_EQ(IdleAllocations(), 0);
}

TEST_F(IdleFrameTest, TheOpenOptionsPanelAllocatesNothing) {
    Start(0, 0);
    const long before = testing_support::AllocationCount();
    Tap("Canvas/Header/Options");
    EXPECT_GT(testing_support::AllocationCount() - before, 0); // the tweens: the counter sees them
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
