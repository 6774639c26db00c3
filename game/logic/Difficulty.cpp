// Level numbers and names of the difficulties.
#include "game/logic/Difficulty.h"

namespace logic {

// The range is checked before the cast to an unsigned index: -1 and 4 both give nothing instead of
// reading outside the array.
std::optional<Difficulty> DifficultyFromLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kAllDifficulties.size())) return std::nullopt;
    return kAllDifficulties[static_cast<std::size_t>(level)];
}

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Normal:
        return "normal";
    case Difficulty::Hard:
        return "hard";
    case Difficulty::Expert:
        return "expert";
    }
    // Reached only by a value outside the four enumerators, which yields an empty name.
    return "";
}

} // namespace logic
