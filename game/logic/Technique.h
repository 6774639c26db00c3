// The solving techniques the grader knows, in increasing difficulty, with their names and weights.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace logic {

/// Solving techniques; the order is the order of difficulty (the grader always tries the easiest first).
enum class Technique {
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
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::Jellyfish) + 1;

/// All techniques from easiest to hardest.
const std::array<Technique, kTechniqueCount>& AllTechniques();
/// The technique's display name, for example "hidden single".
std::string_view TechniqueName(Technique technique);
/// The technique whose display name this is.
std::optional<Technique> TechniqueFromName(std::string_view name);
/// Rating points one use of the technique adds to a puzzle.
int TechniqueWeight(Technique technique);

} // namespace logic
