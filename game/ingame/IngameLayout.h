// The look of the in-game scene on a 1080x1920 portrait canvas: header, board, controls, pad, colour panel.
#pragma once

#include "engine/scene/Scene.h"
#include "game/ingame/IngameView.h"

namespace ingame {

/// Geometry of the board in canvas units, shared by the layout and the hint effect.
namespace layout {
inline constexpr float kCellSize = 106;
inline constexpr float kThinLine = 3;
inline constexpr float kThickLine = 8;
inline constexpr float kBoxSize = 3 * kCellSize + 2 * kThinLine;
inline constexpr float kBoardSize = 3 * kBoxSize + 4 * kThickLine;
inline constexpr float kBoardTop = 292;
/// The centre of cell `cellNum` in the board's own coordinates (origin at its top-left corner).
engine::Vec2 CellCentre(int cellNum);
} // namespace layout

/// Builds the scene's nodes under a root canvas named "Canvas" and returns the parts the managers drive.
IngameView BuildIngameLayout(engine::Scene& scene, bool freePlay = false, bool ownEntry = false);

} // namespace ingame
