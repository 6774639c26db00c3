// Which free-play bands exist and which are offered.
#include "game/freeplay/FreeBands.h"

namespace freeplay {

namespace {
// Expert puzzles need techniques past the Hard band (colouring, uniqueness, finned fish, chains). The grader
// does not find them yet, so the generator cannot make an Expert puzzle: the band is not offered until it can.
constexpr bool kExpertTechniquesFound = false;
// The player's own puzzle is offered once its entry and checks are part of the game.
constexpr bool kOwnPuzzleReady = true;
} // namespace

std::optional<logic::Difficulty> DifficultyOfBand(int band) {
    if (band == kOwnBand) return std::nullopt;
    return logic::DifficultyFromLevel(band);
}

bool IsBandOffered(int band) {
    if (band == kOwnBand) return kOwnPuzzleReady;
    auto difficulty = DifficultyOfBand(band);
    if (!difficulty) return false;
    return *difficulty != logic::Difficulty::Expert || kExpertTechniquesFound;
}

} // namespace freeplay
