// Where the clear panel's next button leads, and when the tutorial opens by itself: tables of cases.
#include "game/ingame/panels/StageFlow.h"
#include "game/ingame/panels/IngameTutorial.h"

#include <gtest/gtest.h>

namespace ingame::panels {
namespace {

// Runs two decision rules without a scene: where the player goes after clearing a stage, and
// whether the tutorial opens unasked. The table rows pair inputs with the wanted answer, and the
// loops print the inputs of a row that fails. A separate scan of the milestone rule checks that no
// unlisted value slips in.
struct NextCase {
    int clearStage;
    int stageIndex;
    AfterClear expected;
};

// The two inputs decide different things: clearStage is the progress matched against the
// milestones, stageIndex the zero-based stage just played. So {300, 299} leads to the main screen
// as the last stage, though 300 is no milestone, while {300, 5} goes on to the next stage.
TEST(StageFlowTest, NextButtonGoesToTheMainScreenAtMilestonesAndAfterTheLastStage) {
    const NextCase cases[] = {
        {1, 0, AfterClear::NextStage},
        {2, 1, AfterClear::StoryOnMain},
        {3, 2, AfterClear::NextStage},
        {10, 9, AfterClear::StoryOnMain},
        {20, 19, AfterClear::StoryOnMain},
        {25, 24, AfterClear::StoryOnMain},
        {40, 39, AfterClear::StoryOnMain},
        {90, 89, AfterClear::StoryOnMain},
        {100, 99, AfterClear::StoryOnMain},
        {150, 149, AfterClear::StoryOnMain},
        {200, 199, AfterClear::StoryOnMain},
        {250, 249, AfterClear::StoryOnMain},
        {57, 5, AfterClear::NextStage},
        {11, 10, AfterClear::NextStage},
        // A replay while the progress sits on a milestone also leads to the main screen.
        {10, 3, AfterClear::StoryOnMain},
        {299, 298, AfterClear::NextStage},
        {300, 299, AfterClear::StoryOnMain},
        {300, 5, AfterClear::NextStage},
        {0, 0, AfterClear::NextStage},
        {251, 250, AfterClear::NextStage},
    };
    for (const NextCase& c : cases)
        EXPECT_EQ(NextAfterClear(c.clearStage, c.stageIndex), c.expected)
            << "clearStage " << c.clearStage << ", stage index " << c.stageIndex;
}

TEST(StageFlowTest, MilestonesAreExactlyTheStoryProgressValues) {
    int count = 0;
    // A bool adds 0 or 1, so the sum counts the milestones from -1 to 301. Together with the ten
    // values checked below, it rules out an eleventh in that range.
    for (int progress = -1; progress <= 301; ++progress)
        count += IsStoryMilestone(progress);
    EXPECT_EQ(count, 10);
    for (int milestone : {2, 10, 20, 25, 40, 90, 100, 150, 200, 250})
        EXPECT_TRUE(IsStoryMilestone(milestone)) << milestone;
    for (int other : {0, 1, 3, 9, 11, 26, 299, 300})
        EXPECT_FALSE(IsStoryMilestone(other)) << other;
}

struct TutoCase {
    bool hasRecord;
    int clearStage;
    bool opens;
};

TEST(StageFlowTest, TutorialOpensByItselfOnlyForANewPlayer) {
    const TutoCase cases[] = {
        {false, 0, true}, {true, 0, false}, {false, 1, false}, {true, 5, false}, {false, 300, false}};
    for (const TutoCase& c : cases)
        EXPECT_EQ(IngameTutorial::OpensByItself(c.hasRecord, c.clearStage), c.opens)
            << "record " << c.hasRecord << ", clearStage " << c.clearStage;
}

} // namespace
} // namespace ingame::panels
