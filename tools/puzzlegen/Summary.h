// A readable summary of a file's stages: givens, techniques and how the rating rises.
#pragma once

#include "game/logic/Bands.h"
#include "game/logic/Grader.h"

#include <array>
#include <string>
#include <vector>

namespace puzzlegen {

using namespace logic;

/// The grade of one stage as the checker found it, with the stage's number of givens.
struct GradedStage {
    int givens = 0;
    Grade grade;
};

/// Graded stages in file order, indexed by difficulty.
using GradedStages = std::array<std::vector<GradedStage>, 3>;

/// Per difficulty: givens range, hardest-technique counts and the rating at every 25th stage.
std::string SummariseStages(const GradedStages& stages);

} // namespace puzzlegen
