// The look of the Explain panel: a card over the header (never over the board, and leaving the controls and the
// number pad free for the next move), and the tints over the board's cells.
#pragma once

#include "engine/ui/LayoutSwitch.h"
#include "game/ingame/explain/ExplainView.h"

namespace ingame::explain {

/// Where the panel's card sits on the 1080x1920 reference canvas (top-left corner and size).
struct PanelFrame {
    float x = 16;
    float y = 14;
    float w = 1048;
    float h = 272;
};

/// Builds "Explain" under `canvas` (hidden, alpha 0, no input) and "ExplainMarks" under `board`, whose cells are
/// placed by `cellCentre` (board coordinates) with side `cellSize`.
ExplainView BuildExplainPanel(engine::Node& canvas, engine::Node& board, engine::Vec2 (*cellCentre)(int),
                              float cellSize, PanelFrame frame = {});

/// The landscape place of the panel built with `frame`: its portrait design scaled to `w` canvas units wide,
/// its top-left corner at (x, y) of a canvas of `canvas` size (over the column beside the board).
void PlaceExplainPanel(const ExplainView& view, engine::LayoutSwitch& layoutSwitch, engine::Vec2 canvas, float x,
                       float y, float w, PanelFrame frame = {});

} // namespace ingame::explain
