// The main screen's free-play chooser: a header button and a card of bands (Easy, Normal, Hard, Expert, Own).
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>

namespace screens {

/// The chooser's nodes ("Canvas/FreePlay", "Canvas/Header/FreePlay").
struct FreePlayView {
    engine::Button* headerButton = nullptr;
    engine::Node* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Node* card = nullptr;
    engine::Text* title = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* dimButton = nullptr;
    /// One row a band: `Card/Easy`, `Normal`, `Hard`, `Expert`, `Own`; a band not offered stays inactive.
    std::array<engine::Button*, 5> bandButtons{};
    std::array<engine::Text*, 5> bandTexts{};
    /// "In progress" under a band whose board waits.
    std::array<engine::Text*, 5> progressTexts{};
};

/// Builds the header button and the closed chooser under the main screen's canvas.
FreePlayView BuildFreePlayChooser(engine::Node& canvasRoot);

/// Opens the chooser from its header button; a band opens its board (the one in progress, or a new puzzle). The
/// back key closes it first. Added before the main screen's manager, so that it takes the back key first.
class FreePlayChooser : public engine::Behaviour {
public:
    static inline FreePlayChooser* Instance = nullptr;
    explicit FreePlayChooser(const FreePlayView& view) : view(view) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Open();
    void Close();
    bool IsOpen() const { return open; }
    /// Opens the band's board.
    void Choose(int band);

private:
    FreePlayView view;
    bool open = false;
};

} // namespace screens
