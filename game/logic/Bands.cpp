// Band limits per difficulty and the test of a graded puzzle against them.
#include "game/logic/Bands.h"

#include <array>

namespace logic {

namespace {

// Easy: singles only. Normal: locked candidates or pairs. Hard: triples, fish, wings or quads. Expert: colouring,
// uniqueness, finned fish or chains.
constexpr std::array<Band, 4> kBands = {{
    {36, 45, Technique::NakedSingle, Technique::HiddenSingle},
    {28, 35, Technique::Pointing, Technique::HiddenPair},
    {22, 30, Technique::NakedTriple, kHardestHardTechnique},
    {20, 30, kEasiestExpertTechnique, kHardestTechnique},
}};

} // namespace

const Band& BandOf(Difficulty difficulty) { return kBands[static_cast<int>(difficulty)]; }

Difficulty DifficultyOfTechnique(Technique technique) {
    for (Difficulty difficulty : kAllDifficulties) {
        if (technique <= BandOf(difficulty).maxTechnique) return difficulty;
    }
    return Difficulty::Expert;
}

std::optional<Difficulty> BandOfGrade(const Grade& grade) {
    if (!grade.solved) return std::nullopt;
    return DifficultyOfTechnique(grade.hardest);
}

std::optional<Difficulty> BandOfPuzzle(const Values& puzzle) { return BandOfGrade(GradePuzzle(puzzle)); }

std::optional<std::string> BandMismatch(Difficulty difficulty, int givens, const Grade& grade) {
    const Band& band = BandOf(difficulty);
    if (!grade.solved) return "cannot be solved without guessing";
    if (givens < band.minGivens || givens > band.maxGivens) {
        return "has " + std::to_string(givens) + " givens, expected " + std::to_string(band.minGivens) + "-" +
               std::to_string(band.maxGivens);
    }
    if (grade.hardest < band.minTechnique || grade.hardest > band.maxTechnique) {
        return "needs " + std::string(TechniqueName(grade.hardest)) + ", expected " +
               std::string(TechniqueName(band.minTechnique)) + " to " + std::string(TechniqueName(band.maxTechnique));
    }
    return std::nullopt;
}

} // namespace logic
