// Chains: simple colouring of one digit's strong links, short X-chains (one digit) and short XY-chains (bivalue
// cells). Each search keeps to a few links so that a step stays one a person can follow.
#include "game/logic/StrongLinks.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace logic {

namespace {

// The longest chains the searches try: strong links of an X-chain, cells of an XY-chain.
constexpr int kMaxXChainLinks = 4;
constexpr int kMaxXYChainCells = 6;

// Cells that hold the digit, see both ends and are not on the chain.
std::vector<CellDigit> SeenByBothEnds(const CandidateBoard& board, int digit, const std::vector<int>& chain) {
    std::vector<CellDigit> out;
    const int a = chain.front();
    const int b = chain.back();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!board.Has(cell, digit) || std::find(chain.begin(), chain.end(), cell) != chain.end()) continue;
        if (SeesEachOther(cell, a) && SeesEachOther(cell, b)) out.push_back({cell, digit});
    }
    return out;
}

} // namespace

std::optional<Step> FindSimpleColouring(const CandidateBoard& board) {
    for (int digit = 1; digit <= 9; ++digit) {
        const std::vector<StrongLink> links = StrongLinksOf(board, digit);
        std::array<int, kCellCount> colour{};
        colour.fill(-1);
        for (const StrongLink& seed : links) {
            if (colour[seed.cells[0]] >= 0) continue;
            // Colour the chain of strong links through the seed, alternating two colours.
            std::vector<int> members = {seed.cells[0]};
            colour[seed.cells[0]] = 0;
            for (std::size_t next = 0; next < members.size(); ++next) {
                const int cell = members[next];
                for (const StrongLink& link : links) {
                    for (int end = 0; end < 2; ++end) {
                        if (link.cells[end] != cell || colour[link.cells[1 - end]] >= 0) continue;
                        colour[link.cells[1 - end]] = 1 - colour[cell];
                        members.push_back(link.cells[1 - end]);
                    }
                }
            }
            if (members.size() < 4) continue;
            std::vector<int> groups[2];
            for (int cell : members)
                groups[colour[cell]].push_back(cell);
            for (auto& group : groups)
                std::sort(group.begin(), group.end());
            Step step{Technique::SimpleColouring, {}, {}, {}, {}, MaskOf(digit), {}};
            // Two cells of one colour that see each other: that colour is false everywhere.
            for (int c = 0; c < 2 && step.eliminations.empty(); ++c) {
                bool clash = false;
                for (std::size_t i = 0; i < groups[c].size() && !clash; ++i) {
                    for (std::size_t j = i + 1; j < groups[c].size() && !clash; ++j)
                        clash = SeesEachOther(groups[c][i], groups[c][j]);
                }
                if (!clash) continue;
                for (int cell : groups[c])
                    step.eliminations.push_back({cell, digit});
                std::sort(step.eliminations.begin(), step.eliminations.end(),
                          [](const CellDigit& x, const CellDigit& y) { return x.cell < y.cell; });
                // The false colour is listed first.
                step.cells = groups[c];
                step.otherCells = groups[1 - c];
            }
            // A cell outside the chain that sees both colours: one of them is true, so it is not the digit.
            if (step.eliminations.empty()) {
                for (int cell = 0; cell < kCellCount; ++cell) {
                    if (!board.Has(cell, digit) || colour[cell] >= 0) continue;
                    bool seesA = false;
                    bool seesB = false;
                    for (int a : groups[0])
                        seesA = seesA || SeesEachOther(cell, a);
                    for (int b : groups[1])
                        seesB = seesB || SeesEachOther(cell, b);
                    if (seesA && seesB) step.eliminations.push_back({cell, digit});
                }
                step.cells = groups[0];
                step.otherCells = groups[1];
            }
            if (step.eliminations.empty()) continue;
            for (const StrongLink& link : links) {
                if (colour[link.cells[0]] >= 0 &&
                    std::find(step.units.begin(), step.units.end(), link.unit) == step.units.end())
                    step.units.push_back(link.unit);
            }
            return step;
        }
    }
    return std::nullopt;
}

// The cells of a breadth-first path from its parents, start first; empty when a cell repeats (a chain that
// would need a cell both true and false is not a chain).
std::vector<int> PathTo(int node, const std::array<int, 2 * kCellCount>& parent) {
    std::vector<int> cells;
    for (int at = node; at >= 0; at = parent[at])
        cells.push_back(at % kCellCount);
    std::reverse(cells.begin(), cells.end());
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return {};
    return cells;
}

// A chain step: the chain's cells in order and the units joining each cell to the next.
Step ChainStep(Technique technique, int digit, std::vector<int> chain, std::vector<CellDigit> removed) {
    Step step{technique, {}, std::move(removed), {}, std::move(chain), MaskOf(digit), {}};
    for (std::size_t i = 0; i + 1 < step.cells.size(); ++i)
        step.units.push_back(SharedUnit(step.cells[i], step.cells[i + 1]));
    return step;
}

std::optional<Step> FindXChain(const CandidateBoard& board) {
    // Nodes: cell (the digit is false there) and cell + 81 (true). False -> true along a strong link, true ->
    // false along any link. A true end reached from a false start means: start or end holds the digit.
    std::optional<Step> best;
    for (int digit = 1; digit <= 9; ++digit) {
        std::vector<int> places;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (board.Has(cell, digit)) places.push_back(cell);
        }
        // Strong links of the digit between its places, looked up rather than recounted in the search.
        std::array<std::uint64_t, kCellCount> strongLow{};
        std::array<std::uint32_t, kCellCount> strongHigh{};
        for (const StrongLink& link : StrongLinksOf(board, digit)) {
            for (int end = 0; end < 2; ++end) {
                const int from = link.cells[end];
                const int to = link.cells[1 - end];
                if (to < 64)
                    strongLow[from] |= std::uint64_t{1} << to;
                else
                    strongHigh[from] |= std::uint32_t{1} << (to - 64);
            }
        }
        auto strong = [&](int from, int to) {
            return to < 64 ? (strongLow[from] >> to) & 1U : (strongHigh[from] >> (to - 64)) & 1U;
        };
        for (int start : places) {
            std::array<int, 2 * kCellCount> parent{};
            std::array<int, 2 * kCellCount> depth{};
            depth.fill(-1);
            std::array<int, 2 * kCellCount> queue{};
            int head = 0;
            int tail = 0;
            queue[tail++] = start;
            depth[start] = 0;
            parent[start] = -1;
            while (head < tail) {
                const int node = queue[head++];
                const bool isTrue = node >= kCellCount;
                const int cell = node % kCellCount;
                const int links = (depth[node] + 1) / 2;
                if (isTrue && cell != start && links >= 2) {
                    if (best && static_cast<int>(best->cells.size()) <= depth[node] + 1) continue;
                    std::vector<int> chain = PathTo(node, parent);
                    if (!chain.empty() && chain.back() != chain.front()) {
                        std::vector<CellDigit> removed = SeenByBothEnds(board, digit, chain);
                        if (!removed.empty()) best = ChainStep(Technique::XChain, digit, chain, std::move(removed));
                    }
                }
                if (!isTrue && links >= kMaxXChainLinks) continue;
                for (int next : places) {
                    if (next == cell || !SeesEachOther(cell, next)) continue;
                    const int to = isTrue ? next : next + kCellCount;
                    if (depth[to] >= 0 || (!isTrue && !strong(cell, next))) continue;
                    depth[to] = depth[node] + 1;
                    parent[to] = node;
                    queue[tail++] = to;
                }
            }
        }
    }
    return best;
}

std::optional<Step> FindXYChain(const CandidateBoard& board) {
    // Nodes: a bivalue cell and which of its two digits it is forced to (node = cell * 2 + index of the digit).
    // From a start assumed not x (so its other digit), each cell that sees the last and holds the carried digit
    // is forced to its other one. An end forced to x means: start or end is x.
    std::vector<int> pairs;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (CountBits9(board.Candidates(cell)) == 2) pairs.push_back(cell);
    }
    auto digitOf = [&board](int cell, int index) {
        const unsigned mask = board.Candidates(cell);
        return index == 0 ? std::countr_zero(mask) + 1 : 16 - std::countl_zero(static_cast<std::uint16_t>(mask));
    };
    std::optional<Step> best;
    for (int start : pairs) {
        for (int xIndex = 0; xIndex < 2; ++xIndex) {
            const int x = digitOf(start, xIndex);
            std::array<int, 2 * kCellCount> parent{};
            std::array<int, 2 * kCellCount> length{};
            length.fill(0);
            std::array<int, 2 * kCellCount> queue{};
            int head = 0;
            int tail = 0;
            const int first = start * 2 + (1 - xIndex);
            queue[tail++] = first;
            length[first] = 1;
            parent[first] = -1;
            while (head < tail) {
                const int node = queue[head++];
                const int cell = node / 2;
                const int forced = digitOf(cell, node % 2);
                if (cell != start && forced == x && length[node] >= 3) {
                    if (best && static_cast<int>(best->cells.size()) <= length[node]) continue;
                    std::vector<int> chain;
                    for (int at = node; at >= 0; at = parent[at])
                        chain.push_back(at / 2);
                    std::reverse(chain.begin(), chain.end());
                    std::vector<int> sorted = chain;
                    std::sort(sorted.begin(), sorted.end());
                    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;
                    std::vector<CellDigit> removed = SeenByBothEnds(board, x, chain);
                    if (!removed.empty()) best = ChainStep(Technique::XYChain, x, chain, std::move(removed));
                    continue;
                }
                if (length[node] >= kMaxXYChainCells) continue;
                for (int next : pairs) {
                    if (next == cell || !board.Has(next, forced) || !SeesEachOther(cell, next)) continue;
                    const int to = next * 2 + (digitOf(next, 0) == forced ? 1 : 0);
                    if (length[to] > 0) continue;
                    length[to] = length[node] + 1;
                    parent[to] = node;
                    queue[tail++] = to;
                }
            }
        }
    }
    return best;
}

} // namespace logic
