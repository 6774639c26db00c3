// Finding the strong links of a digit.
#include "game/logic/StrongLinks.h"

namespace logic {

// Both functions decide a strong link by counting a digit's places in a unit: one collects the
// units with exactly two, the other tests a given pair against the three units of its first cell.
std::vector<StrongLink> StrongLinksOf(const CandidateBoard& board, int digit) {
    std::vector<StrongLink> links;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        StrongLink link{unit, {}};
        int count = 0;
        for (int cell : Units()[unit]) {
            if (!board.Has(cell, digit)) continue;
            // Counting goes on past two although only two cells fit, so a unit with three places
            // is rejected instead of passing as a pair.
            if (count < 2) link.cells[count] = cell;
            ++count;
        }
        if (count == 2) links.push_back(link);
    }
    return links;
}

bool IsStrongLink(const CandidateBoard& board, int digit, int a, int b) {
    if (a == b || !board.Has(a, digit) || !board.Has(b, digit) || !SeesEachOther(a, b)) return false;
    const int units[3] = {RowUnitOf(a), ColumnUnitOf(a), BoxUnitOf(a)};
    for (int unit : units) {
        bool holdsB = false;
        int count = 0;
        for (int cell : Units()[unit]) {
            holdsB = holdsB || cell == b;
            count += board.Has(cell, digit) ? 1 : 0;
        }
        if (holdsB && count == 2) return true;
    }
    return false;
}

} // namespace logic
