// The nodes of the Explain panel ("Canvas/Explain") and of its marks over the board ("Canvas/Board/ExplainMarks").
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>

namespace ingame::explain {

/// A button of the panel: its node, its press target and its label.
struct PanelButtonView {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

/// Everything the Explain panel drives.
struct ExplainView {
    /// The panel and its group (alpha and input switch together with it).
    engine::Node* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    /// The technique's name, the sentence, and the line that says what Show costs.
    engine::Text* title = nullptr;
    engine::Text* text = nullptr;
    engine::Node* costNode = nullptr;
    engine::Text* cost = nullptr;
    PanelButtonView show, apply, close;
    /// Opens the techniques book at the page of the step shown ("Canvas/Explain/Learn").
    PanelButtonView learn;
    /// One tint per cell over the board, drawn above the cells and letting the pointer through.
    engine::Node* marksNode = nullptr;
    std::array<engine::Image*, 81> marks{};
    /// Lines that strike a note to remove through ("Canvas/Board/ExplainMarks/Strike0" …), placed when painted.
    std::array<engine::Node*, 64> strikes{};
    /// Where the cells lie under the marks, to place the strikes on their notes.
    engine::Vec2 (*cellCentre)(int) = nullptr;
    float cellSize = 0;
};

} // namespace ingame::explain
