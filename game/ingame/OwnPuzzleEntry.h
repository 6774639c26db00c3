// Typing or pasting the player's own puzzle: the checks, their messages, and the start of play once it is sound.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/freeplay/OwnPuzzle.h"
#include "game/ingame/IngameView.h"

#include <string_view>

namespace ingame {

/// Present while the own-puzzle band has no puzzle yet. The digits typed on the empty board are the givens;
/// `Canvas/Controls/UsePuzzle` checks them, `Canvas/Controls/Paste` and Ctrl+V read the clipboard instead. A puzzle
/// with a conflict, no solution or more than one is refused with a message and nothing changes; a sound one is
/// stored (with its one solution) and played like any other.
class OwnPuzzleEntry : public engine::Behaviour {
public:
    explicit OwnPuzzleEntry(IngameView& view) : view(view) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Reads the clipboard as a puzzle and plays it when it is sound.
    void Paste();
    /// Plays the typed givens when they make a sound puzzle.
    void UseTyped();

private:
    /// Plays `givens` when they are sound, else says why.
    void Accept(const logic::Values& givens);
    void Say(std::string_view textId);
    IngameView& view;
};

} // namespace ingame
