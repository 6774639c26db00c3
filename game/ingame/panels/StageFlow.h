// Where the clear panel's next button leads: the next stage, or the main screen at a story milestone.
#pragma once

#include <array>

namespace ingame::panels {

/// Progress values (`clearStage`) at which a new story page waits on the main screen.
inline constexpr std::array<int, 10> storyMilestones{2, 10, 20, 25, 40, 90, 100, 150, 200, 250};
/// Index of the last of the 300 stages.
inline constexpr int lastStageIndex = 299;

/// True when `clearStage` is one of the story milestones.
constexpr bool IsStoryMilestone(int clearStage) {
    for (int milestone : storyMilestones)
        if (milestone == clearStage) return true;
    return false;
}

/// The two ways on from a cleared stage.
enum class AfterClear {
    NextStage,   ///< the next stage in a fresh "04.Ingame"
    StoryOnMain, ///< the main screen with the story event set
};

/// Where the next button leads with progress `clearStage` after playing stage index `stageIndex`: the main
/// screen at a story milestone (whichever stage was played) or after the last stage, else the next stage.
constexpr AfterClear NextAfterClear(int clearStage, int stageIndex) {
    if (IsStoryMilestone(clearStage)) return AfterClear::StoryOnMain;
    if (stageIndex >= lastStageIndex) return AfterClear::StoryOnMain;
    return AfterClear::NextStage;
}

} // namespace ingame::panels
