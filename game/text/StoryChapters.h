// The twelve story chapters: the stage numbers that unlock each illustration and story page, and their rules.
#pragma once

#include <array>
#include <span>

namespace game {

/// For each illustration and story page, in order, the one-based stage number whose clear unlocks it
/// (ascending; chapter 0 is open from the start).
inline constexpr std::array<int, 12> illustIndex{0, 2, 10, 20, 25, 40, 90, 100, 150, 200, 250, 300};

/// Number of story chapters (illustrations, story pages).
inline constexpr int StoryChapterCount = static_cast<int>(illustIndex.size());

/// Index of the last unlocked chapter for `clearStage` cleared stages, by an ascending list `stages`: the
/// position before the first entry greater than `clearStage` (0 at least), the last position when none is.
constexpr int LastUnlockedChapter(std::span<const int> stages, int clearStage) {
    for (size_t j = 0; j < stages.size(); ++j) {
        if (stages[j] > clearStage) return j <= 1 ? 0 : static_cast<int>(j) - 1;
    }
    return static_cast<int>(stages.size()) - 1;
}

/// Index of the last unlocked chapter of the game's list for `clearStage` cleared stages.
constexpr int LastUnlockedChapter(int clearStage) { return LastUnlockedChapter(illustIndex, clearStage); }

/// Whether chapter `chapter` is unlocked with `clearStage` cleared stages; false for a chapter outside the list.
constexpr bool IsChapterUnlocked(int chapter, int clearStage) {
    if (chapter < 0 || chapter >= StoryChapterCount) return false;
    return clearStage >= illustIndex[static_cast<size_t>(chapter)];
}

/// Whether clearing stage number `stageNumber` (one-based) unlocks a chapter.
constexpr bool UnlocksChapter(int stageNumber) {
    for (int stage : illustIndex) {
        if (stage == stageNumber) return true;
    }
    return false;
}

} // namespace game
