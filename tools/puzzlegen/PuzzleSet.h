// The whole game's puzzles: generated in parallel from one seed, bucketed by difficulty and ordered by rating.
#pragma once

#include "game/logic/Bands.h"
#include "game/logic/Generator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace puzzlegen {

using namespace logic;

/// Settings of one generation run.
struct GenerationOptions {
    std::uint64_t seed = 1;
    /// Stages per difficulty.
    int stages = 300;
    /// Candidates gathered per stage before choosing; more gives a smoother rise in rating.
    int poolFactor = 4;
    /// Worker threads; 0 uses every core. The result does not depend on it.
    int threads = 0;
    /// Attempts run in parallel before the pool is looked at; part of what the seed reproduces.
    long batchSize = 1024;
};

/// Counts from a generation run.
struct GenerationReport {
    std::array<long, 3> attempts{};
    std::array<long, 3> accepted{};
};

/// Stages of each difficulty, stage 1 first, indexed by the difficulty.
using PuzzleSet = std::array<std::vector<GeneratedPuzzle>, 3>;

/// Generates every difficulty's stages; the same options always give the same set.
PuzzleSet GeneratePuzzleSet(const GenerationOptions& options, GenerationReport* report = nullptr);

/// Picks `count` puzzles whose ratings rise evenly from the gentlest in the pool; empty when the pool is smaller.
std::vector<GeneratedPuzzle> SelectStages(std::vector<GeneratedPuzzle> pool, int count);

} // namespace puzzlegen
