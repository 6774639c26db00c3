// An idle frame of every night screen allocates nothing: the main screen (with the hand hint bobbing and with a
// panel open), the story viewer and the terms popup.
#include "AllocationCounter.h"
#include "ScreenHarness.h"

namespace screens::test {
namespace {

class IdleFrameTest : public ScreenTest {
protected:
    /// Allocations during two seconds of frames after everything has settled.
    long IdleAllocations() {
        Run(2.5f);
        const long before = testing_support::AllocationCount();
        Run(2.f);
        return testing_support::AllocationCount() - before;
    }
};

TEST_F(IdleFrameTest, MainScreenWithTheHandHint) {
    Seed("User", "0_5_17");
    Open("02.Main");
    ASSERT_TRUE(ActiveAt("Canvas/Hand"));
    const long beforeTap = testing_support::AllocationCount();
    Tap("Canvas/Gallery/Next"); // showing an illustration fetches its texts: the counter sees it
    EXPECT_GT(testing_support::AllocationCount() - beforeTap, 0);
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
