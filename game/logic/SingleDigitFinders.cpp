// Single-digit patterns built from two strong links: skyscraper, 2-string kite, and the empty rectangle.
#include "game/logic/StrongLinks.h"

#include <algorithm>

namespace logic {

namespace {

// Removes the digit from every cell that sees both ends (and is neither): one of them holds the digit.
std::vector<CellDigit> SeenByBoth(const CandidateBoard& board, int digit, int a, int b,
                                  std::initializer_list<int> pattern) {
    std::vector<CellDigit> out;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!board.Has(cell, digit) || cell == a || cell == b) continue;
        if (std::find(pattern.begin(), pattern.end(), cell) != pattern.end()) continue;
        if (SeesEachOther(cell, a) && SeesEachOther(cell, b)) out.push_back({cell, digit});
    }
    return out;
}

// Two strong links joined by a weak one: a link `first` (f0-f1) and `second` (s0-s1) where f0 sees s0. Either
// f1 or s1 holds the digit. `technique` says which shape is wanted.
std::optional<Step> TwoLinks(const CandidateBoard& board, Technique technique) {
    for (int digit = 1; digit <= 9; ++digit) {
        const std::vector<StrongLink> links = StrongLinksOf(board, digit);
        for (std::size_t i = 0; i < links.size(); ++i) {
            for (std::size_t j = 0; j < links.size(); ++j) {
                if (i == j) continue;
                const StrongLink& first = links[i];
                const StrongLink& second = links[j];
                const int firstKind = first.unit / 9;
                const int secondKind = second.unit / 9;
                if (technique == Technique::Skyscraper && (firstKind != secondKind || firstKind == 2 || j < i))
                    continue;
                if (technique == Technique::TwoStringKite && !(firstKind == 0 && secondKind == 1)) continue;
                for (int fEnd = 0; fEnd < 2; ++fEnd) {
                    for (int sEnd = 0; sEnd < 2; ++sEnd) {
                        const int f0 = first.cells[fEnd];
                        const int f1 = first.cells[1 - fEnd];
                        const int s0 = second.cells[sEnd];
                        const int s1 = second.cells[1 - sEnd];
                        if (f0 == s0 || f0 == s1 || f1 == s0 || f1 == s1) continue;
                        if (technique == Technique::Skyscraper) {
                            // Parallel lines whose near ends share a cross line; the far ends do not.
                            const bool rows = firstKind == 0;
                            const int near0 = rows ? ColumnOf(f0) : RowOf(f0);
                            const int near1 = rows ? ColumnOf(s0) : RowOf(s0);
                            const int far0 = rows ? ColumnOf(f1) : RowOf(f1);
                            const int far1 = rows ? ColumnOf(s1) : RowOf(s1);
                            if (near0 != near1 || far0 == far1) continue;
                        } else if (BoxOf(f0) != BoxOf(s0)) {
                            continue;
                        }
                        Step step{technique, {}, SeenByBoth(board, digit, f1, s1, {f0, s0}), {}, {}, MaskOf(digit), {}};
                        if (step.eliminations.empty()) continue;
                        step.cells = {f1, f0, s0, s1};
                        step.units = {first.unit, second.unit, SharedUnit(f0, s0)};
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> FindSkyscraper(const CandidateBoard& board) { return TwoLinks(board, Technique::Skyscraper); }

std::optional<Step> FindTwoStringKite(const CandidateBoard& board) { return TwoLinks(board, Technique::TwoStringKite); }

std::optional<Step> FindEmptyRectangle(const CandidateBoard& board) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (int box = 0; box < 9; ++box) {
            const auto& boxCells = Units()[18 + box];
            std::vector<int> places;
            for (int cell : boxCells) {
                if (board.Has(cell, digit)) places.push_back(cell);
            }
            if (places.size() < 2) continue;
            // The box's places must lie on one row and one column of it (the cross), and not on one line alone.
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    const int row = (box / 3) * 3 + r;
                    const int column = (box % 3) * 3 + c;
                    bool onCross = true;
                    bool offRow = false;
                    bool offColumn = false;
                    for (int cell : places) {
                        onCross = onCross && (RowOf(cell) == row || ColumnOf(cell) == column);
                        offRow = offRow || RowOf(cell) != row;
                        offColumn = offColumn || ColumnOf(cell) != column;
                    }
                    if (!onCross || !offRow || !offColumn) continue;
                    for (const StrongLink& link : StrongLinksOf(board, digit)) {
                        if (link.unit >= 18) continue;
                        const bool columnLink = link.unit >= 9;
                        for (int end = 0; end < 2; ++end) {
                            const int near = link.cells[end];
                            const int far = link.cells[1 - end];
                            if (BoxOf(near) == box || BoxOf(far) == box) continue;
                            // A column link meets the cross's row at `near`; the far end's row meets its column.
                            int target = -1;
                            if (columnLink && RowOf(near) == row && ColumnOf(near) / 3 != box % 3) {
                                target = CellAt(RowOf(far), column);
                            } else if (!columnLink && ColumnOf(near) == column && RowOf(near) / 3 != box / 3) {
                                target = CellAt(row, ColumnOf(far));
                            }
                            if (target < 0 || BoxOf(target) == box || !board.Has(target, digit)) continue;
                            Step step{Technique::EmptyRectangle, {}, {{target, digit}}, {}, places, MaskOf(digit), {}};
                            step.cells.push_back(near);
                            step.cells.push_back(far);
                            step.units = {18 + box, link.unit};
                            return step;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace logic
