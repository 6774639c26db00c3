// The stage grid's rules: which face a stage button shows, its board-in-progress key, pages of 15.
#pragma once

#include <string>

namespace screens {

/// Stage buttons on one page of the grid.
inline constexpr int stagesPerPage = 15;
/// Stage buttons in the grid (one per stage).
inline constexpr int stageCount = 300;
/// Pages of the grid.
inline constexpr int stagePageCount = stageCount / stagesPerPage;
/// Columns of a grid page (three rows of five).
inline constexpr int stageColumns = 5;

/// What a stage button shows.
enum class StageFace {
    Cleared,    ///< a cleared stage: picture `i mod 15` and its number
    Next,       ///< the next stage to play
    Saved,      ///< an open stage with a board in progress
    IllustLock, ///< a locked stage whose clear unlocks an illustration
    Locked,     ///< any other locked stage
};

/// The face of stage `index` for `clearStage` cleared stages; `hasBoard` tells whether a board in progress is
/// stored for it, `unlocksIllust` whether its number `index + 1` is in the illustration list.
StageFace FaceFor(int index, int clearStage, bool hasBoard, bool unlocksIllust);
/// The picture of a face for stage `index` ("art/ui/stage-clear-07" and so on).
std::string FaceSprite(StageFace face, int index);
/// Whether the face shows the stage number.
inline bool ShowsNumber(StageFace face) { return face == StageFace::Cleared; }
/// The preference key of the board in progress of `stage` (zero-based) on difficulty `level`: "N{stage}_{level}".
std::string BoardKey(int stage, int level);
/// The page that holds stage `index` (or the page the grid opens on for `clearStage`), within the grid's pages.
int PageOfStage(int index);
/// The stage an arrow reaches when it turns the page from stage `index` (`step` -1 to the previous page, +1 to
/// the next): the same row at the near edge of that page; -1 when there is no page that way.
int StageAcrossPage(int index, int step);
/// A difficulty in 0..2 for picking its pictures and labels; a stored value outside reads as the nearest end.
int LevelIndex(int gamelevel);

} // namespace screens
