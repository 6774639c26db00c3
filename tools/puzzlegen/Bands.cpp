// Band limits per difficulty and the test of a graded puzzle against them.
#include "tools/puzzlegen/Bands.h"

namespace puzzlegen {

namespace {

// Easy: singles only. Normal: locked candidates or pairs. Hard: triples, fish, wings or quads.
constexpr std::array<Band, 3> kBands = {{
    {36, 45, Technique::NakedSingle, Technique::HiddenSingle},
    {28, 35, Technique::Pointing, Technique::HiddenPair},
    {22, 30, Technique::NakedTriple, Technique::Jellyfish},
}};

} // namespace

const Band& BandOf(Difficulty difficulty) { return kBands[static_cast<int>(difficulty)]; }

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Normal:
        return "normal";
    case Difficulty::Hard:
        return "hard";
    }
    return "";
}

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

} // namespace puzzlegen
