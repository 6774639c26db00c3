// The solving techniques the grader knows, in increasing difficulty, with their names and weights.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace logic {

/// Solving techniques; the order is the order of difficulty (the grader always tries the easiest first). Within
/// each difficulty band the order follows the common human-difficulty scales; every Expert technique (colouring,
/// uniqueness, finned fish, chains) comes after every Hard one, so that a puzzle needing none of them stays Hard.
enum class Technique {
    FullHouse,
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
    NakedQuad,
    HiddenQuad,
    Jellyfish,
    Skyscraper,
    TwoStringKite,
    EmptyRectangle,
    WWing,
    UniqueRectangle1,
    UniqueRectangle2,
    BugPlusOne,
    FinnedXWing,
    SimpleColouring,
    FinnedSwordfish,
    XChain,
    XYChain,
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::XYChain) + 1;
/// The last technique of the Hard band and the first of the Expert band.
inline constexpr Technique kHardestHardTechnique = Technique::WWing;
inline constexpr Technique kEasiestExpertTechnique = Technique::UniqueRectangle1;
/// The hardest technique the grader knows.
inline constexpr Technique kHardestTechnique = Technique::XYChain;

/// All techniques from easiest to hardest.
const std::array<Technique, kTechniqueCount>& AllTechniques();
/// The technique's display name, for example "hidden single".
std::string_view TechniqueName(Technique technique);
/// The technique whose display name this is.
std::optional<Technique> TechniqueFromName(std::string_view name);
/// Rating points one use of the technique adds to a puzzle.
int TechniqueWeight(Technique technique);

} // namespace logic
