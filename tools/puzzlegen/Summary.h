// A readable summary of a file's stages: givens, techniques and how the rating rises.
#pragma once

#include "tools/puzzlegen/PuzzleFile.h"

#include <string>

namespace puzzlegen {

/// Per difficulty: givens range, hardest-technique counts and the rating at every 50th stage.
std::string SummariseStages(const std::array<std::vector<StoredPuzzle>, 3>& stages);

} // namespace puzzlegen
