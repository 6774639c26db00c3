// Tests of the undo history: the snapshot gate on frame time, what an undo restores, and one-step note deletion.
#include <gtest/gtest.h>

#include <functional>

#include "BoardTestSupport.h"

namespace board {

using test::Enter;
using test::NotesOf;
using test::PassGate;
using test::PuzzleWithGivens;

// Entries are made on a Board with chosen frame times between them, and the tests check how many
// snapshots the history holds and what Undo brings back. A snapshot is taken before a change only
// when more than 0.1 s of frame time has passed since the last one, so quick entries share a step.
// Advance supplies that time, and PassGate supplies enough of it at once. The later tests use this
// to give an action its own step and then compare the board before the action with the board after
// the undo.
TEST(BoardUndo, SnapshotGateOnFrameTime) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> gaps; // frame durations between successive entries
        int snapshots;
        std::size_t undoneTo; // the board before entry number undoneTo comes back
    };
    const Case cases[] = {
        {"no frame between", {{}}, 1, 0},
        {"0.05 s apart", {{0.05f}}, 1, 0},
        {"exactly 0.1 s apart", {{0.1f}}, 1, 0},
        {"0.12 s apart in one frame", {{0.12f}}, 2, 1},
        {"0.12 s apart in frames of 1/60 s", {std::vector<float>(8, 1.0f / 60.0f)}, 2, 1},
        {"a snapshot restarts the gate's time", {{0.15f}, {0.05f}}, 2, 1},
        {"three entries well apart", {{0.15f}, {0.15f}}, 3, 2},
    };
    // Take the gaps 0.15 s and 0.05 s: entry 1 takes a snapshot and restarts the time, so entry 2
    // comes too early for another. That makes two snapshots, and undo goes back to before[1],
    // losing entries 1 and 2 together. Had the time not restarted, entry 2 would have counted 0.2
    // s and taken a third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({}));
        // Entries 4, 5, 6... go into cells 10, 11, 12...; one undo takes the newest snapshot back.
        std::vector<std::string> before{board.BoardString()};
        Enter(board, 10, 4);
        for (std::size_t k = 0; k < c.gaps.size(); ++k) {
            for (float frame : c.gaps[k])
                board.Advance(frame);
            // Kept after the frames and before the entry, so before[n] is the board that entry
            // number n found.
            before.push_back(board.BoardString());
            Enter(board, 11 + static_cast<int>(k), 5 + static_cast<int>(k));
        }
        EXPECT_EQ(board.History().Count(), c.snapshots);
        board.Undo();
        EXPECT_EQ(board.BoardString(), before[c.undoneTo]);
    }
}

TEST(BoardUndo, ALocalSaveClosesTheGateWithoutRestartingIt) {
    Board board(PuzzleWithGivens({}));
    Enter(board, 10, 4);
    PassGate(board);
    Enter(board, 11, 5);
    // This wait makes the last snapshot old enough before the undo. Without it the 0.01 s below
    // could not reopen the gate.
    PassGate(board);
    ASSERT_TRUE(board.Undo().acted); // saves the board, which closes the gate
    EXPECT_FALSE(board.History().CanSave());
    board.Advance(0.01f); // the last snapshot is older than 0.1 s, so one frame reopens it
    EXPECT_TRUE(board.History().CanSave());
}

TEST(BoardUndo, OneActionIsOneStep) {
    struct Case {
        const char* name;
        std::function<void(Board&)> setUp;
        // The action under test. A mode change or a held number inside it must not add a step of
        // its own.
        std::function<MoveResult(Board&)> action;
    };
    const Case cases[] = {
        {"a note over a digit removes the digit and shows the note", [](Board& b) { Enter(b, 10, 3); },
         [](Board& b) {
             b.ChangeMode();
             return Enter(b, 10, 7);
         }},
        {"delete all notes over many cells",
         [](Board& b) {
             b.ChangeMode();
             // Ten notes in five cells, so that a deletion recorded cell by cell would show up as
             // more than one snapshot.
             for (int cell : {3, 17, 40, 41, 79}) {
                 Enter(b, cell, 2);
                 Enter(b, cell, 8);
             }
             b.ChangeMode();
         },
         [](Board& b) { return b.DeleteAllNotes(); }},
        {"a digit over notes removes the notes",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 10, 3);
             Enter(b, 10, 8);
             b.ChangeMode();
         },
         [](Board& b) { return Enter(b, 10, 5); }},
        {"erase a digit", [](Board& b) { Enter(b, 10, 3); },
         [](Board& b) {
             b.TapCell(10);
             return b.Erase();
         }},
        {"a held number placed in a cell", [](Board&) {},
         [](Board& b) {
             b.HoldNumber(6);
             return b.TapCell(33);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The givens sit in cells 0 and 50, which none of the cases touch, so no action is refused
        // for hitting a fixed cell.
        Board board(PuzzleWithGivens({0, 50}));
        c.setUp(board);
        // Without this wait the action could fall into the snapshot of the set-up, and the undo
        // would take both back.
        PassGate(board);
        const std::string before = board.BoardString();
        const Values valuesBefore = board.Cells().CurrentValues();
        // The set-up may have taken snapshots itself, so the count is compared with this one and
        // not with zero.
        const int snapshots = board.History().Count();
        const MoveResult result = c.action(board);
        EXPECT_TRUE(result.acted);
        EXPECT_EQ(result.save, SaveAction::Write);
        EXPECT_NE(board.BoardString(), before);
        EXPECT_EQ(board.History().Count(), snapshots + 1);
        PassGate(board);
        const MoveResult undo = board.Undo();
        EXPECT_TRUE(undo.acted);
        EXPECT_EQ(undo.save, SaveAction::Write);
        EXPECT_EQ(board.BoardString(), before);
        EXPECT_EQ(board.Cells().CurrentValues(), valuesBefore);
    }
}

// Undoing a hint: cell 10 (solution 5) held nothing, a digit or notes; cell 20 got a 9 before the hint.
TEST(BoardUndo, Hints) {
    struct Case {
        const char* name;
        std::function<void(Board&)> before;
        // Whether the cell is still fixed after the undo, as a given is, and the digit it then
        // shows, with 0 for empty.
        bool fixedAfterUndo;
        int valueAfterUndo;
    };
    const Case cases[] = {
        {"on an empty cell: empty and editable again", [](Board&) {}, false, 0},
        {"on a cell with a digit: the hinted digit stays", [](Board& b) { Enter(b, 10, 2); }, true, 5},
        {"on a cell with notes: the hinted digit stays",
         [](Board& b) {
             b.ChangeMode();
             Enter(b, 10, 2);
             b.ChangeMode();
         },
         true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(PuzzleWithGivens({}));
        c.before(board);
        // Keeps the hint apart from the entry before it, so the undo concerns the hint alone.
        PassGate(board);
        board.TapCell(10);
        ASSERT_TRUE(board.Hint().hintSpent);
        PassGate(board);
        board.Undo();
        EXPECT_EQ(board.CellAt(10).isMapValue, c.fixedAfterUndo);
        EXPECT_EQ(board.CellAt(10).textValue, c.valueAfterUndo);
        // Empty in the notes case too: the note 2 entered before the hint does not come back with
        // the undo.
        EXPECT_EQ(NotesOf(board, 10), "");
    }
}

TEST(BoardUndo, NothingToUndo) {
    Board board(PuzzleWithGivens({}));
    EXPECT_FALSE(board.CanUndo());
    const MoveResult result = board.Undo();
    EXPECT_FALSE(result.acted);
    EXPECT_EQ(result.save, SaveAction::None);

    Enter(board, 10, 4);
    ASSERT_TRUE(board.CanUndo());
    board.Undo();
    EXPECT_FALSE(board.CanUndo()); // the last entry used: dimmed at once

    Board restored(PuzzleWithGivens({}));
    // The text carries the cells but no history, so a restored board starts with nothing to undo.
    restored.Restore(board.BoardString());
    EXPECT_FALSE(restored.CanUndo());
}

} // namespace board
