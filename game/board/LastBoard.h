// The board played last, as kept for the title's Continue: a stage at a difficulty, or a free-play band.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

/// Preference key of the board played last ("S{stage}_{level}" or "F{band}").
inline constexpr const char* kLastBoardKey = "LastBoard";

/// Which board was played last.
struct LastBoard {
    /// True for a free-play board (`band`), false for a stage (`stage`, `level`).
    bool freePlay = false;
    int stage = 0; ///< zero-based, 0-299
    int level = 0; ///< 0 Easy, 1 Normal, 2 Hard
    int band = 0;  ///< free-play band, 0-7
    bool operator==(const LastBoard&) const = default;
};

/// The stored text of `board`.
std::string FormatLastBoard(const LastBoard& board);
/// Reads a stored text; anything but the two exact forms within their ranges is none.
std::optional<LastBoard> ParseLastBoard(std::string_view text);

} // namespace board
