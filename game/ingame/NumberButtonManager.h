// The number pad: nine buttons, play and note mode, the held number, and the buttons of complete digits hidden.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "game/ingame/IngameView.h"
#include "game/ingame/NumberButton.h"

#include <array>

namespace ingame {

/// The pad manager, one per in-game scene. Its mode, held number and counts live in the board model
/// (`board::NumberPad`); this draws them and turns presses into board moves.
class NumberButtonManager : public engine::Behaviour {
public:
    /// The scene's pad while the scene lives.
    static inline NumberButtonManager* Instance = nullptr;

    explicit NumberButtonManager(IngameView& view);

    /// Element k is the button of digit k + 1.
    std::array<NumberButton, 9> numberButtons;
    /// Pad colour in play mode and in note mode (set from the theme's chrome).
    engine::Color playColor;
    engine::Color noteColor;

    void Awake() override;
    void Start() override;
    void Update() override;
    ~NumberButtonManager() override;

    /// True in play mode, false in note mode.
    bool isPlayMode() const;
    /// The held digit minus 1, or -1.
    int isHoldNumber() const;
    /// Enters digit `targetButtonIndex` into the selected cell (a value in play mode, a note in note mode).
    void ButtonEvent(int targetButtonIndex);
    /// Switches play and note mode and recolours the pad.
    void ChangeMode();
    /// Redraws the pad from the model: colours, dimmed digits, bars, hidden complete digits.
    void Refresh();
    /// Sets the two pad colours (theme change) and redraws.
    void SetColors(engine::Color play, engine::Color note);

private:
    void ApplyCounts();
    std::array<int, 10> appliedCounts{};
};

} // namespace ingame
