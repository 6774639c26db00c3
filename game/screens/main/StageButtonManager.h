// The stage grid: 300 buttons on pages of 15, their faces by progress, difficulty and boards in progress.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PageScroll.h"
#include "game/screens/main/BottomPageImage.h"
#include "game/screens/main/MainLayout.h"
#include "game/screens/main/StageButton.h"

#include <string>
#include <vector>

namespace screens {

/// The grid's manager (published as `Instance` when created).
class StageButtonManager : public engine::Behaviour {
public:
    explicit StageButtonManager(const StageGridView& view);
    ~StageButtonManager() override;

    static inline StageButtonManager* Instance = nullptr;

    std::vector<std::string> playSprites;
    std::string lockSprite = "art/ui/stage-locked";
    std::string illustSprite = "art/ui/stage-illust";
    std::string saveSprite = "art/ui/stage-saved";
    std::string playSprite = "art/ui/stage-next";
    std::vector<StageButton> stageButtonList;
    /// For each illustration, the one-based stage number whose clear unlocks it (ascending).
    std::vector<int> illustIndex;
    engine::PageScroll* scrollSnap = nullptr;
    /// The page indicator under the grid.
    BottomPageImage bottomPage;

    /// Publishes `Instance` and binds the buttons, arrows and page changes.
    void Awake() override;
    /// Builds the faces, hands the unlocked illustrations to the gallery and opens the page of the next stage.
    void Start() override;
    /// Gives every button its index, face and label for the progress and the difficulty.
    void FirstUpdate();
    /// The index of the last unlocked illustration for the progress.
    int GetIllustIndex() const;

private:
    StageGridView view;
};

} // namespace screens
