// The four difficulties of the game: the three of the stage book and Expert, which only free play offers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace logic {

/// Difficulty of a puzzle; the value is the stored level number (0 Easy, 1 Normal, 2 Hard, 3 Expert).
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Expert = 3 };

/// Every difficulty, easiest first.
inline constexpr std::array<Difficulty, 4> kAllDifficulties = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                                               Difficulty::Expert};
/// The difficulties the shipped puzzle file holds stages of.
inline constexpr std::array<Difficulty, 3> kStageDifficulties = {Difficulty::Easy, Difficulty::Normal,
                                                                 Difficulty::Hard};

/// The difficulty of a stored level number (0-3), or none for any other value.
std::optional<Difficulty> DifficultyFromLevel(int level);
/// The lower-case name of a difficulty, also the puzzle file's element name: "easy", "normal", "hard", "expert".
std::string_view DifficultyName(Difficulty difficulty);

} // namespace logic
