// Keyboard play routed through the same handlers as the pointer, behind the same hit test.
#include "game/ingame/IngameKeyboard.h"

#include "engine/core/Clipboard.h"
#include "engine/input/Input.h"
#include "game/freeplay/OwnPuzzle.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/NumberButtonManager.h"

#include <algorithm>

namespace ingame {

using engine::Input;
using engine::Key;

// Turns keys and right-clicks, polled once a frame, into presses on the scene's own controls or
// moves on the board model, whose results go to Ingame::ApplyMove. Actions that change the board
// first pass a hit test, so a panel lying over the board blocks keys as it blocks the pointer;
// copying the puzzle needs only a loaded board. IsReachable makes that test for a node: it must be
// active with an interactable handler, and the topmost hit at its centre must resolve to that same
// handler, so a hit on a child that resolves to it counts too.
bool IngameKeyboard::IsReachable(const engine::Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    auto* handler = node.Get<engine::PointerTarget>();
    if (!handler || !handler->IsInteractable()) return false;
    engine::Node* hit = engine::EventSystem::HitTest(node.WorldBounds().Center());
    return hit && engine::EventSystem::HandlerFor(hit) == handler;
}

// Clamps row and column separately, so an arrow stops at the edge and does not wrap: from 8 (row
// 0, column 8) Right stays at 8, while Down from 40 gives 49. Any index outside 0-80 leads to 40,
// whichever arrow was pressed.
int IngameKeyboard::ArrowTarget(int from, int dRow, int dColumn) {
    if (from < 0 || from > 80) return 40;
    int row = std::clamp(from / 9 + dRow, 0, 8);
    int column = std::clamp(from % 9 + dColumn, 0, 8);
    return row * 9 + column;
}

void IngameKeyboard::Update() {
    if (Input::GetKeyDown(Key::Left)) MoveSelection(0, -1);
    if (Input::GetKeyDown(Key::Right)) MoveSelection(0, 1);
    if (Input::GetKeyDown(Key::Up)) MoveSelection(-1, 0);
    if (Input::GetKeyDown(Key::Down)) MoveSelection(1, 0);
    for (int digit = 1; digit <= 9; ++digit) {
        // Relies on the Key values for Digit1 to Digit9 being consecutive. The Ctrl and Shift
        // forms are tested before the plain key, so one digit press does just one of the three
        // actions.
        const Key key = static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
        if (Input::GetKeyDownWithCtrl(key))
            NoteSelected(digit);
        else if (Input::GetKeyDownWithShift(key))
            HoldNumber(digit);
        else if (Input::GetKeyDown(key))
            TapNumber(digit);
    }
    // Ctrl+0 is kept out so that it does not erase.
    if (Input::GetKeyDown(Key::Backspace) || Input::GetKeyDown(Key::Delete) ||
        (Input::GetKeyDown(Key::Digit0) && !Input::GetKeyDownWithCtrl(Key::Digit0)))
        Click(view.erase);
    if (engine::Vec2 at; Input::GetSecondaryClick(at)) NoteAt(at);
    if (Input::GetKeyDown(Key::N) && !Input::GetKeyDownWithCtrl(Key::N)) Click(view.mode);
    if (Input::GetKeyDownWithCtrl(Key::C)) CopyPuzzle();
    // Ctrl+R asks first, as the options panel's restart does; only while the board itself can be played.
    if (Input::GetKeyDownWithCtrl(Key::R) && Ingame::Instance && !Ingame::Instance->isClear() &&
        IsReachable(*view.cells[40].node))
        Hooks().askRestart();
    // Redo is tested first and undo sits in the else, so Ctrl+Shift+Z cannot redo and undo in the
    // same frame.
    if (Input::GetKeyDownWithCtrlShift(Key::Z) || Input::GetKeyDownWithCtrl(Key::Y))
        Click(view.redo);
    else if (Input::GetKeyDownWithCtrl(Key::Z))
        Click(view.undo);
    if (Input::GetKeyDown(Key::F) && !Input::GetKeyDownWithCtrl(Key::F)) Click(view.fillNotes);
    if (Input::GetKeyDown(Key::H) && !Input::GetKeyDownWithCtrl(Key::H)) Click(view.hint);
    if (Input::GetKeyDown(Key::E) && !Input::GetKeyDownWithCtrl(Key::E)) Click(view.explainControl);
}

// Starts from the board's cursor cell and tests the target cell, not the current one. At an edge
// the target is the cell itself, which is then handled like any other.
void IngameKeyboard::MoveSelection(int dRow, int dColumn) {
    if (!Ingame::Instance) return;
    auto& board = Ingame::Instance->board;
    auto from = board.CursorCell();
    const int target = ArrowTarget(from ? *from : -1, dRow, dColumn);
    const CellView& cell = view.cells[target];
    if (!IsReachable(*cell.node)) return;
    // With no number held (-1), the move goes through the cell's own press handler, down then up,
    // as a tap would.
    if (board.Pad().HoldNumber() == -1) {
        cell.press->OnPointerDown({});
        cell.press->OnPointerUp({});
        return;
    }
    // A held number: the cursor moves over every cell and stamps only the empty ones.
    Hooks().playSfx("CellClick");
    Ingame::Instance->ApplyMove(board.MoveCursor(target));
}

void IngameKeyboard::CopyPuzzle() {
    if (!Ingame::Instance || !Ingame::Instance->board.IsLoaded()) return;
    const auto& board = Ingame::Instance->board;
    // The puzzle's givens; while an own puzzle is typed, the digits typed so far.
    logic::Values givens{};
    // Outside own-puzzle entry, a cell that is not a given becomes 0, so the player's digits stay
    // out of the copy.
    for (int i = 0; i < 81; ++i)
        givens[size_t(i)] = Ingame::Instance->IsOwnEntry()          ? board.CellAt(i).textValue
                            : board.Cells().PuzzleData().IsGiven(i) ? board.Cells().PuzzleData().boardValue[size_t(i)]
                                                                    : 0;
    engine::Clipboard::Set(freeplay::PuzzleLine(givens));
}

// Goes straight to the board model, not through the pad, so the current mode does not matter.
// Without a selected cell, or with that cell covered, it does nothing.
void IngameKeyboard::NoteSelected(int digit) {
    if (!Ingame::Instance) return;
    auto selected = Ingame::Instance->board.SelectedCell();
    if (!selected || !IsReachable(*view.cells[*selected].node)) return;
    Ingame::Instance->ApplyMove(Ingame::Instance->board.ToggleNote(*selected, digit));
}

void IngameKeyboard::NoteAt(engine::Vec2 at) {
    if (!Ingame::Instance) return;
    engine::Node* hit = engine::EventSystem::HitTest(at);
    if (!hit) return;
    const engine::PointerTarget* handler = engine::EventSystem::HandlerFor(hit);
    // Finds the clicked cell by comparing its press handler with the one under the pointer. A
    // click on a panel or another control matches no cell, and the loop ends without a change.
    for (int cellNum = 0; cellNum < 81; ++cellNum) {
        if (handler != view.cells[cellNum].press || !handler->IsInteractable()) continue;
        auto& board = Ingame::Instance->board;
        // A held digit wins over the last one taken; 0 means there is neither, and no note is
        // toggled.
        const int digit = board.Pad().HeldDigit().value_or(board.LastDigit());
        if (digit != 0) Ingame::Instance->ApplyMove(board.ToggleNote(cellNum, digit));
        return;
    }
}

// Digits 1-9 map to pad indexes 0-8. Press and release run in the same frame, so the pad sees a
// complete tap.
void IngameKeyboard::TapNumber(int digit) {
    if (!NumberButtonManager::Instance) return;
    NumberButton& button = NumberButtonManager::Instance->numberButtons[digit - 1];
    if (!IsReachable(*button.view.node)) return;
    button.OnPress();
    button.OnRelease();
}

void IngameKeyboard::HoldNumber(int digit) {
    if (!Ingame::Instance || !NumberButtonManager::Instance) return;
    NumberButton& button = NumberButtonManager::Instance->numberButtons[digit - 1];
    if (!IsReachable(*button.view.node)) return;
    auto& board = Ingame::Instance->board;
    // The pad reports the held number as a button index, while the board takes the digit itself:
    // with 5 held the pad gives 4, so Shift+5 releases it and Shift+6 takes up 6 instead.
    if (board.Pad().HoldNumber() == digit - 1)
        Ingame::Instance->ApplyMove(board.ReleaseNumber());
    else
        Ingame::Instance->ApplyMove(board.HoldNumber(digit));
}

// Sends down, up and click in the order a pointer tap would, so the control's usual onClick
// handler does the work and makes its own checks. The control must have both a node and a button.
void IngameKeyboard::Click(const ControlView& control) {
    if (!IsReachable(*control.node)) return;
    control.button->OnPointerDown({});
    control.button->OnPointerUp({});
    control.button->OnClick();
}

} // namespace ingame
