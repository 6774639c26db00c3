// One button of the stage grid: its face, its number and the stage it starts.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

/// A stage button; `buttonIndex` is the zero-based stage it stands for.
class StageButton {
public:
    engine::Image* buttonImage = nullptr;
    engine::Text* buttonStageText = nullptr;
    int buttonIndex = 0;

    /// Starts the stage when it is cleared or next to play; a locked stage only clicks.
    void PlayStage() const;
};

} // namespace screens
