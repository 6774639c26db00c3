// The band of each difficulty (givens and techniques it accepts) and the band a graded puzzle falls in.
#pragma once

#include "game/logic/Difficulty.h"
#include "game/logic/Grader.h"
#include "game/logic/Grid.h"
#include "game/logic/Technique.h"

#include <optional>
#include <string>

namespace logic {

/// What a generated puzzle of one difficulty must look like.
struct Band {
    int minGivens = 0;
    int maxGivens = 81;
    /// The hardest technique the puzzle needs must lie between these two.
    Technique minTechnique = Technique::NakedSingle;
    Technique maxTechnique = kHardestTechnique;
};

/// The band of a difficulty.
const Band& BandOf(Difficulty difficulty);

/// The difficulty whose techniques a technique belongs to: singles Easy; locked candidates and pairs Normal;
/// triples, quads, basic fish and wings Hard; colouring, uniqueness, finned fish and chains Expert.
Difficulty DifficultyOfTechnique(Technique technique);

/// The band of a graded puzzle by the hardest technique it needs (givens play no part), or nothing when the
/// techniques cannot solve it.
std::optional<Difficulty> BandOfGrade(const Grade& grade);
/// The band of a puzzle: grades it and gives `BandOfGrade`.
std::optional<Difficulty> BandOfPuzzle(const Values& puzzle);

/// Why a graded puzzle falls outside its band, or nothing when it fits.
std::optional<std::string> BandMismatch(Difficulty difficulty, int givens, const Grade& grade);

} // namespace logic
