// Strong links of a digit: units where it has exactly two places, so one of the two must hold it.
#pragma once

#include "game/logic/Step.h"

#include <array>
#include <vector>

namespace logic {

/// Two cells of a unit that are the digit's only places in it.
struct StrongLink {
    int unit = 0;
    std::array<int, 2> cells{};
};

/// Every strong link of the digit: rows, then columns, then boxes (a pair lying in a line and a box is listed
/// once for each).
std::vector<StrongLink> StrongLinksOf(const CandidateBoard& board, int digit);

/// True when the two cells are the digit's only places in some unit they share.
bool IsStrongLink(const CandidateBoard& board, int digit, int a, int b);

} // namespace logic
