// The text form of one cell in a board string: "N" with note indices, "E", "M" with a digit, "P" with a digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/Cell.h"

namespace board {

/// The four token forms, by their first letter.
enum class TokenKind {
    Notes,  ///< "N" then the element indices 0-8 of the shown notes
    Empty,  ///< "E"
    Fixed,  ///< "M" then the digit of a given or hinted cell (the reader takes the puzzle's solution instead)
    Placed, ///< "P" then the digit the player placed
};

/// One parsed cell token.
struct CellToken {
    TokenKind kind = TokenKind::Empty;
    /// The digit after "P" (1-9); unused by the other forms.
    int digit = 0;
    /// The notes of an "N" token, bit `d - 1` for digit `d`.
    std::uint16_t noteMask = 0;
};

/// The token of a cell, chosen in order: notes shown, no digit, fixed digit, placed digit.
std::string WriteToken(const Cell& cell);
/// Appends the token of a cell to `out` (no separator).
void AppendToken(const Cell& cell, std::string& out);

/// Parses one token. Accepted: "E"; "M" followed by anything; "P" followed by one digit 1-9; "N" followed by
/// note indices '0'-'8'. Anything else (empty, another letter, a digit out of range) gives none.
std::optional<CellToken> ParseToken(std::string_view token);

} // namespace board
