// The Explain panel in play: where to look (free), Show (one hint) and Apply (one undo step).
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/board/Cell.h"
#include "game/ingame/IngameView.h"
#include "game/ingame/explain/ExplainView.h"
#include "game/logic/Explanation.h"

#include <array>
#include <vector>

namespace ingame::explain {

/// The panel's controller, one per in-game scene. It reads the board through `Ingame::Instance` and spends
/// hints through the scene's hooks, by the hint button's rules.
class ExplainPanel : public engine::Behaviour {
public:
    /// The scene's panel while the scene lives.
    static inline ExplainPanel* Instance = nullptr;

    explicit ExplainPanel(IngameView& view) : view(view) {}

    void Awake() override;
    ~ExplainPanel() override;
    /// Closes the panel as soon as the board changes by any other move.
    void Update() override;

    /// The Explain control and the key E: opens the panel on the next step (or closes it when open).
    void ExplainEvent();
    /// Show: spends one hint (with none left, offers the video) and reveals the cells and the reasoning.
    void ShowEvent();
    /// Apply: carries the shown step out as one undo step, then shows the walk's next step, or closes the panel.
    void ApplyEvent();
    /// Closes the panel and takes its marks off the board (close button, Escape, the next move).
    void Close();

    /// True while the panel is open.
    bool IsOpen() const { return open; }
    /// True once Show revealed the step.
    bool IsRevealed() const { return revealed; }
    /// The explanation on show.
    const logic::Explanation& Current() const { return explanation; }

private:
    /// Fills the texts, the buttons and the marks for the present stage.
    void Paint();
    /// Tints the cells of the units, and over them the pattern and the cells the step changes.
    void PaintMarks();
    void ClearMarks();

    /// Opens on the walk's step `index`: its texts and marks, and the board it was found on.
    void ShowWalkStep(std::size_t index);

    IngameView& view;
    logic::Explanation explanation;
    /// The steps of a walk-through (one step when there is nothing to walk through) and the one on show.
    std::vector<logic::Explanation> walk;
    std::size_t walkIndex = 0;
    std::array<board::Cell, board::kCellCount> openedOn{};
    bool open = false;
    bool revealed = false;
};

} // namespace ingame::explain
