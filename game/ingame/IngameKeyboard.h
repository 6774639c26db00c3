// Keyboard play: each key acts as a tap on the control it stands for, and only when that tap could land.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// Polls the keys once a frame. Arrows move the selection (a tap on the neighbouring cell), 1-9 tap the pad
/// number, Ctrl+1-9 toggle that note of the selected cell, Backspace/Delete/0 erase, N switches mode, Ctrl+Z
/// undoes, H asks for a hint; a right-click on a cell toggles the note of the held (else the last taken) number. Escape
/// is routed by `IngameManager`. A key does nothing when a tap at its control's centre would not reach that control
/// (the loading overlay, an open panel or the clear panel lies over it, or the control is hidden).
class IngameKeyboard : public engine::Behaviour {
public:
    explicit IngameKeyboard(IngameView& view) : view(view) {}

    void Update() override;

    /// True when a pointer press at the centre of `node` would reach the handler on `node`.
    static bool IsReachable(const engine::Node& node);
    /// The cell an arrow leads to from `from` (-1: none selected, which leads to the centre cell 40).
    static int ArrowTarget(int from, int dRow, int dColumn);

private:
    void MoveSelection(int dRow, int dColumn);
    void TapNumber(int digit);
    /// Ctrl+C: puts the puzzle on the clipboard as 81 characters (`.` for a blank).
    static void CopyPuzzle();
    /// Ctrl+digit: toggles the note in the selected cell, in either mode.
    void NoteSelected(int digit);
    /// A right-click at `at`: toggles the held or last taken number's note in the cell there.
    void NoteAt(engine::Vec2 at);
    /// Shift+digit: takes the digit up as holding its pad button does, or lets it go when it is the one held.
    void HoldNumber(int digit);
    static void Click(const ControlView& control);
    IngameView& view;
};

} // namespace ingame
