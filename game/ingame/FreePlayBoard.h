// A free-play board's own parts: its header texts, another puzzle (the control and Ctrl+N).
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// Present only on a free-play board. The header says "FREE PLAY", the puzzle's number in its band and the band;
/// `Canvas/Controls/NewPuzzle` and Ctrl+N drop the board in progress and open another puzzle of the band.
class FreePlayBoard : public engine::Behaviour {
public:
    explicit FreePlayBoard(IngameView& view) : view(view) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Drops the band's board in progress, its puzzle and its time, and opens another puzzle of the band.
    static void NewPuzzle();

private:
    IngameView& view;
};

} // namespace ingame
