// Stage faces and grid pages.
#include "game/screens/main/StageFaces.h"

#include <algorithm>
#include <cstdio>

namespace screens {

// A stored board wins over both `Cleared` and `Next`, but is ignored for a locked stage. With
// `clearStage` 5, index 4 is cleared, 5 is next and 6 is locked.
StageFace FaceFor(int index, int clearStage, bool hasBoard, bool unlocksIllust) {
    if (index < clearStage) return hasBoard ? StageFace::Saved : StageFace::Cleared;
    if (index == clearStage) return hasBoard ? StageFace::Saved : StageFace::Next;
    return unlocksIllust ? StageFace::IllustLock : StageFace::Locked;
}

std::string FaceSprite(StageFace face, int index) {
    switch (face) {
    case StageFace::Cleared: {
        char name[32];
        // The second modulo keeps the number in 0..14 for a negative index too: 17 gives "02", and
        // -1 gives -1 + 15 = 14.
        std::snprintf(name, sizeof name, "art/ui/stage-clear-%02d", ((index % 15) + 15) % 15);
        return name;
    }
    case StageFace::Next:
        return "art/ui/stage-next";
    case StageFace::Saved:
        return "art/ui/stage-saved";
    case StageFace::IllustLock:
        return "art/ui/stage-illust";
    case StageFace::Locked:
        return "art/ui/stage-locked";
    }
    return "art/ui/stage-locked";
}

// GCC 12 at -O2 warns -Wrestrict inside std::string's operator+ on a literal and a temporary (a false positive
// of its own headers, GCC bug 105329); nothing here overlaps.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string BoardKey(int stage, int level) { return "N" + std::to_string(stage) + "_" + std::to_string(level); }
#pragma GCC diagnostic pop

// With all 300 stages cleared, 300 / 15 = 20 is one past the end and is clamped to page 19.
int PageOfStage(int index) { return std::clamp(index / stagesPerPage, 0, stagePageCount - 1); }

int StageAcrossPage(int index, int step) {
    if (index < 0 || index >= stageCount || step == 0) return -1;
    // From index 22 (page 1, row 1), step +1 gives 2 * 15 + 1 * 5 + 0 = 35, and step -1 gives 0 +
    // 5 + 4 = 9.
    int page = index / stagesPerPage + (step > 0 ? 1 : -1);
    if (page < 0 || page >= stagePageCount) return -1;
    int row = index % stagesPerPage / stageColumns;
    int column = step > 0 ? 0 : stageColumns - 1;
    return page * stagesPerPage + row * stageColumns + column;
}

int LevelIndex(int gamelevel) { return std::clamp(gamelevel, 0, 2); }

} // namespace screens
