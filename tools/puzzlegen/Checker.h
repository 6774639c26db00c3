// Re-validation of a puzzle file: format, uniqueness, consistency of givens and solutions, band of each stage.
#pragma once

#include "tools/puzzlegen/Summary.h"

#include <string>
#include <string_view>
#include <vector>

namespace puzzlegen {

using namespace logic;

/// The kinds of fault a puzzle file can have.
enum class FaultReason {
    UnreadableFile,
    NotXml,
    MissingRoot,
    MissingDifficulty,
    WrongStageCount,
    MissingProblem,
    BadEntries,
    InconsistentSolution,
    NoSolution,
    MultipleSolutions,
    EmptyBox,
    NotSymmetric,
    OutOfBand,
    Duplicate,
};

/// One fault: where it is and why.
struct Fault {
    /// "easy", "normal" or "hard"; empty for a fault of the whole file.
    std::string difficulty;
    /// One-based stage number as the player sees it; 0 for a fault of a whole difficulty or file.
    int stage = 0;
    FaultReason reason = FaultReason::BadEntries;
    std::string detail;

    /// A line naming the place and the reason, for example "hard stage 12: multiple solutions: ...".
    std::string Describe() const;
};

/// Short name of a fault reason, for example "multiple solutions".
std::string_view FaultReasonName(FaultReason reason);

/// Every fault of the file at `path`; empty when the file is good. Expects `stages` stages per difficulty.
/// When `graded` is given, it receives the grade of every stage that has exactly one solution (each stage is
/// graded once, so a caller printing a summary does not grade the file a second time).
std::vector<Fault> CheckPuzzleFile(const std::string& path, int stages = 300, GradedStages* graded = nullptr);

} // namespace puzzlegen
