// Digging: remove symmetric pairs of givens in random order while the grader, capped at the band's
// hardest technique, can still solve the puzzle.
#include "game/logic/Generator.h"

#include "game/logic/ExactSolver.h"
#include "game/logic/Random.h"

#include <numeric>

namespace logic {

namespace {

// Cells 0-40: each stands for itself and its mirror (cell 40 is the centre).
constexpr int kOrbitCount = 41;

bool BoxEmpty(const Values& puzzle, int cell) {
    for (int other : Units()[18 + BoxOf(cell)]) {
        if (puzzle[other] != 0) return false;
    }
    return true;
}

} // namespace

std::uint64_t AttemptSeed(std::uint64_t seed, Difficulty difficulty, long index) {
    std::uint64_t state = seed;
    std::uint64_t mixed = SplitMix64(state);
    state = mixed ^ (static_cast<std::uint64_t>(difficulty) + 1) * 0x100000001B3ULL;
    mixed = SplitMix64(state);
    state = mixed ^ static_cast<std::uint64_t>(index);
    return SplitMix64(state);
}

std::optional<GeneratedPuzzle> GeneratePuzzle(Difficulty difficulty, std::uint64_t seed,
                                              const std::atomic<bool>* cancel) {
    for (long attempt = 0;; ++attempt) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        if (auto puzzle = GenerateCandidate(AttemptSeed(seed, difficulty, attempt), difficulty)) return puzzle;
    }
}

std::optional<GeneratedPuzzle> GenerateCandidate(std::uint64_t seed, Difficulty difficulty) {
    Random random(seed);
    const Band& band = BandOf(difficulty);
    GeneratedPuzzle result;
    result.solution = RandomSolution(random);
    // Easy and Normal stop at a random number of givens in the band; Hard and Expert dig as far as they can.
    const int target = difficulty >= Difficulty::Hard
                           ? band.minGivens
                           : band.minGivens + random.Below(band.maxGivens - band.minGivens + 1);
    std::array<int, kOrbitCount> orbits{};
    std::iota(orbits.begin(), orbits.end(), 0);
    random.Shuffle(orbits);

    Values puzzle = result.solution;
    int givens = kCellCount;
    Grade current = GradePuzzle(puzzle, band.maxTechnique);
    for (int cell : orbits) {
        const int mirror = MirrorOf(cell);
        const int size = cell == mirror ? 1 : 2;
        if (givens - size < band.minGivens) continue;
        puzzle[cell] = 0;
        puzzle[mirror] = 0;
        Grade grade;
        if (!BoxEmpty(puzzle, cell) && !BoxEmpty(puzzle, mirror)) grade = GradePuzzle(puzzle, band.maxTechnique);
        if (!grade.solved) {
            puzzle[cell] = result.solution[cell];
            puzzle[mirror] = result.solution[mirror];
            continue;
        }
        givens -= size;
        current = grade;
        if (givens <= target && current.hardest >= band.minTechnique) break;
    }
    if (BandMismatch(difficulty, givens, current)) return std::nullopt;
    // A full logical solve already implies one solution; the exact solver double-checks it.
    if (CountSolutions(puzzle) != 1) return std::nullopt;
    result.puzzle = puzzle;
    result.grade = current;
    return result;
}

GeneratedPuzzle GenerateMinimal(std::uint64_t seed) {
    Random random(seed);
    GeneratedPuzzle result;
    result.solution = RandomSolution(random);
    std::array<int, kCellCount> order{};
    std::iota(order.begin(), order.end(), 0);
    random.Shuffle(order);
    Values puzzle = result.solution;
    for (int cell : order) {
        puzzle[cell] = 0;
        if (CountSolutions(puzzle) != 1) puzzle[cell] = result.solution[cell];
    }
    result.puzzle = puzzle;
    result.grade = GradePuzzle(puzzle);
    return result;
}

} // namespace logic
