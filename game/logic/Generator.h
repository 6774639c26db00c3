// Making one puzzle of a difficulty from a seed: a random solution dug out symmetrically.
#pragma once

#include "game/logic/Bands.h"
#include "game/logic/Grader.h"
#include "game/logic/Grid.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace logic {

/// A puzzle with its solution and grade.
struct GeneratedPuzzle {
    Values puzzle{};
    Values solution{};
    Grade grade;
};

/// The seed of attempt `index` of a difficulty in a run seeded with `seed`.
std::uint64_t AttemptSeed(std::uint64_t seed, Difficulty difficulty, long index);

/// One attempt at a puzzle of the difficulty; nothing when this seed's attempt missed the band.
/// The same seed always gives the same result.
std::optional<GeneratedPuzzle> GenerateCandidate(std::uint64_t seed, Difficulty difficulty);

/// A puzzle of the difficulty, its solution and grade: attempts seeded from `seed` until one fits the band. The
/// same seed always gives the same puzzle. Nothing when `cancel` (read between attempts) turns true first.
/// Easy takes about a millisecond, Hard and Expert tens to hundreds of milliseconds: run it off the frame loop.
std::optional<GeneratedPuzzle> GeneratePuzzle(Difficulty difficulty, std::uint64_t seed,
                                              const std::atomic<bool>* cancel = nullptr);

/// A minimal (no given can be removed) puzzle with a unique solution and no symmetry, whatever its grade.
GeneratedPuzzle GenerateMinimal(std::uint64_t seed);

} // namespace logic
