// Solving the board: the stage clear runs once, the board in progress is gone, the wave and the clear panel.
#include "SceneHarness.h"

#include "game/ingame/ColorManager.h"
#include "game/ingame/StageTimer.h"

namespace ingame::test {
namespace {

// Stage 1: open cells 1 (3), 2 (4), 40 (5), 79 (7), 80 (9).
struct Entry {
    int cell, digit;
};
constexpr Entry kSolution[] = {{1, 3}, {2, 4}, {40, 5}, {79, 7}, {80, 9}};

class CompletionTest : public SceneTest {
protected:
    void Enter(const Entry& entry) {
        Tap(CellPath(entry.cell));
        Tap(PadPath(entry.digit));
        Run(0.2f);
    }
    void SolveAllButLast() {
        for (int k = 0; k < 4; ++k)
            Enter(kSolution[k]);
    }
};

TEST_F(CompletionTest, TheCompletingEntryClearsTheStageOnce) {
    Open(1, 0);
    SolveAllButLast();
    EXPECT_NE(Pref("N1_0"), "<none>");
    Tap(CellPath(80));
    Tap(PadPath(9));
    EXPECT_TRUE(Board().isClear());
    EXPECT_EQ(calls.clearStage, 1);
    // The record is deleted and the completing entry does not write it again.
    EXPECT_EQ(Pref("N1_0"), "<none>");
    EXPECT_TRUE(Node("Canvas/Board/ClearBlock").IsActiveSelf());
    EXPECT_EQ(calls.clearPanel, 0);
    Run(1.6f);
    EXPECT_EQ(calls.clearPanel, 1);
    EXPECT_EQ(calls.clearStage, 1);
    EXPECT_EQ(Pref("N1_0"), "<none>");
}

TEST_F(CompletionTest, TheClearWaveRunsFromTheTopLeftToTheBottomRight) {
    Open(1, 0);
    SolveAllButLast();
    Run(0.5f); // every line flash is over
    Tap(CellPath(80));
    Down(PadPath(9));
    Up(PadPath(9)); // completes on this frame; the wave's first fades start next frame
    Frame();
    Frame();
    EXPECT_GT(Alpha(CellPath(0) + "/Flash"), 0.f);
    EXPECT_FLOAT_EQ(Alpha(CellPath(80) + "/Flash"), 0.f);
    Run(0.45f);
    EXPECT_GT(Alpha(CellPath(40) + "/Flash"), 0.f); // row 4 + column 4: 0.4 s in
    EXPECT_FLOAT_EQ(Alpha(CellPath(80) + "/Flash"), 0.f);
    Run(0.4f);
    EXPECT_GT(Alpha(CellPath(80) + "/Flash"), 0.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(CellPath(80) + "/Flash"), 0.f);
    EXPECT_FLOAT_EQ(Node("Canvas/Board/ClearEffect").Get<engine::Image>()->color.a, 1.f);
}

TEST_F(CompletionTest, PlayAfterTheSolveIsIgnoredSilently) {
    Open(1, 0);
    for (const Entry& entry : kSolution)
        Enter(entry);
    ASSERT_TRUE(Board().isClear());
    const std::string board = Board().board.BoardString();
    const size_t sounds = calls.sounds.size();
    // The block swallows the board's taps; the pad, controls and keys do nothing either.
    Tap(CellPath(2));
    Tap(PadPath(4));
    Tap("Canvas/Controls/Undo");
    Tap("Canvas/Controls/Erase");
    Tap("Canvas/Controls/Hint");
    Tap("Canvas/Controls/Mode");
    Key(engine::Key::Left);
    Key(engine::Key::Z, true);
    EXPECT_EQ(Board().board.BoardString(), board);
    EXPECT_EQ(calls.Count("CellClick"), 5);
    EXPECT_EQ(calls.clearStage, 1);
    EXPECT_EQ(calls.hints, 3);
    EXPECT_EQ(Pref("N1_0"), "<none>");
    EXPECT_EQ(calls.sounds.size(), sounds);
    // The controls show that they no longer act.
    for (const char* control : {"Undo", "Erase", "Mode", "DeleteNotes"})
        EXPECT_FLOAT_EQ(Alpha(std::string("Canvas/Controls/") + control + "/Icon"), 0.25f) << control;
    EXPECT_FLOAT_EQ(Alpha("Canvas/Controls/Hint/Icon"), 0.25f); // the group dims the whole button
}

TEST_F(CompletionTest, AHintOnTheLastCellCompletes) {
    Open(1, 0);
    SolveAllButLast();
    Tap(CellPath(80));
    Tap("Canvas/Controls/Hint");
    EXPECT_TRUE(Board().isClear());
    EXPECT_EQ(calls.clearStage, 1);
    EXPECT_EQ(calls.hints, 2);
    EXPECT_EQ(Pref("N1_0"), "<none>");
}

TEST_F(CompletionTest, FullBoardWithARepeatIsNotSolved) {
    Open(1, 0);
    const Entry wrong[] = {{1, 4}, {2, 3}, {40, 5}, {79, 7}, {80, 9}};
    for (const Entry& entry : wrong)
        Enter(entry);
    EXPECT_FALSE(Board().isClear());
    EXPECT_EQ(calls.clearStage, 0);
    EXPECT_FALSE(Node("Canvas/Board/ClearBlock").IsActiveSelf());
}

TEST_F(CompletionTest, ARestoredSolvedBoardCompletesAgainOnOpening) {
    Open(1, 0);
    for (const Entry& entry : kSolution)
        Enter(entry);
    const std::string solved = Board().board.BoardString();
    store->SetString("N1_0", solved);
    calls.clearStage = 0;
    Reopen();
    EXPECT_TRUE(Board().isClear());
    EXPECT_EQ(calls.clearStage, 1);
    EXPECT_EQ(Pref("N1_0"), "<none>");
}

TEST_F(CompletionTest, SolvingClosesTheColourPanel) {
    Open(1, 0);
    SolveAllButLast();
    Tap(CellPath(80));
    Tap("Canvas/Header/Color");
    Run(0.7f);
    ASSERT_TRUE(ColorManager::Instance->isColorOpen);
    // The panel covers the pad; the last digit goes in by keyboard... which the open panel blocks.
    Key(engine::Key::Digit9);
    EXPECT_FALSE(Board().isClear());
    Tap("Canvas/ColorPanel/Card/Close");
    Run(0.7f);
    Key(engine::Key::Digit9);
    EXPECT_TRUE(Board().isClear());
    EXPECT_FALSE(ColorManager::Instance->isColorOpen);
}

TEST_F(CompletionTest, FromTheSolveOnThePanelsStayClosedAndTheClockStands) {
    for (const float after : {0.2f, 2.f}) { // during the clear wave, and with the clear panel up
        SCOPED_TRACE(after);
        TearDown();
        SetUp();
        Open(1, 0);
        for (const Entry& entry : kSolution)
            Enter(entry);
        ASSERT_TRUE(Board().isClear());
        const std::int64_t final = StageTimer::Instance->Clock().Milliseconds();
        EXPECT_FALSE(store->HasKey("Time1_0")); // the time goes with the board at the solve
        Run(after);
        int options = 0;
        Hooks().showOption = [&options] { ++options; };
        Tap("Canvas/Header/Color");
        Tap("Canvas/Header/Options");
        Run(0.7f);
        EXPECT_FALSE(ColorManager::Instance->isColorOpen);
        EXPECT_EQ(options, 0);
        EXPECT_EQ(StageTimer::Instance->Clock().Milliseconds(), final);
    }
}

TEST_F(CompletionTest, ACompletedRowFlashesCellByCell) {
    Open(1, 0);
    Enter({1, 3});
    Run(0.5f);
    Tap(CellPath(2));
    Tap(PadPath(4)); // row 0 and box 0 complete
    Frame();
    Frame();
    EXPECT_GT(Alpha(CellPath(0) + "/Flash"), 0.f);
    EXPECT_FLOAT_EQ(Alpha(CellPath(8) + "/Flash"), 0.f); // its turn comes 0.16 s later
    Run(0.15f);
    EXPECT_GT(Alpha(CellPath(8) + "/Flash"), 0.f);
    EXPECT_FLOAT_EQ(Alpha(CellPath(40) + "/Flash"), 0.f); // an incomplete row does not flash
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(CellPath(8) + "/Flash"), 0.f);
}

} // namespace
} // namespace ingame::test
