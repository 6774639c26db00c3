// The three difficulties and the band of givens and techniques each one accepts.
#pragma once

#include "game/logic/Grader.h"
#include "game/logic/Grid.h"
#include "game/logic/Technique.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace puzzlegen {

// The board, the techniques and the grader come from the game's logic library.
using namespace logic;

/// Difficulty of a stage; the value is the game's level number (0 Easy, 1 Normal, 2 Hard).
enum class Difficulty { Easy, Normal, Hard };

inline constexpr std::array<Difficulty, 3> kAllDifficulties = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

/// What a puzzle of one difficulty must look like.
struct Band {
    int minGivens = 0;
    int maxGivens = 81;
    /// The hardest technique the puzzle needs must lie between these two.
    Technique minTechnique = Technique::NakedSingle;
    Technique maxTechnique = Technique::Jellyfish;
};

/// The band of a difficulty.
const Band& BandOf(Difficulty difficulty);
/// The element name of a difficulty in the puzzle file: "easy", "normal" or "hard".
std::string_view DifficultyName(Difficulty difficulty);

/// Why a graded puzzle falls outside its band, or nothing when it fits.
std::optional<std::string> BandMismatch(Difficulty difficulty, int givens, const Grade& grade);

} // namespace puzzlegen
