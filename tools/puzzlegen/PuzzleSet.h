// The whole game's puzzles: generated in parallel from one seed, bucketed by difficulty and ordered by rating.
#pragma once

#include "tools/puzzlegen/Bands.h"
#include "tools/puzzlegen/Generator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace puzzlegen {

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

/// The seed of attempt `index` of a difficulty in a run seeded with `seed`.
std::uint64_t AttemptSeed(std::uint64_t seed, Difficulty difficulty, long index);

/// Generates every difficulty's stages; the same options always give the same set.
PuzzleSet GeneratePuzzleSet(const GenerationOptions& options, GenerationReport* report = nullptr);

/// Picks `count` puzzles whose ratings rise evenly from the gentlest in the pool; empty when the pool is smaller.
std::vector<GeneratedPuzzle> SelectStages(std::vector<GeneratedPuzzle> pool, int count);

} // namespace puzzlegen
