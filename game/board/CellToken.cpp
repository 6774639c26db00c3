// Writing and parsing of cell tokens.
#include "game/board/CellToken.h"

namespace board {

void AppendToken(const Cell& cell, std::string& out) {
    // Notes are tested first, so a cell that broke the rule and had both notes and a digit would
    // be written without its digit.
    if (cell.IsHaveNoteValue()) {
        out += 'N';
        // Indices are one below the digits: notes 1 and 9 become "N08", which ParseToken reads
        // back as bits 0 and 8.
        for (int digit = 1; digit <= 9; ++digit)
            if (cell.HasNote(digit)) out += static_cast<char>('0' + digit - 1);
    } else if (!cell.HasDigit()) {
        out += 'E';
    } else {
        out += cell.isMapValue ? 'M' : 'P';
        out += std::to_string(cell.textValue);
    }
}

std::string WriteToken(const Cell& cell) {
    std::string token;
    AppendToken(cell, token);
    return token;
}

std::optional<CellToken> ParseToken(std::string_view token) {
    if (token.empty()) return std::nullopt;
    const std::string_view rest = token.substr(1);
    CellToken parsed;
    switch (token.front()) {
    case 'E':
        if (!rest.empty()) return std::nullopt;
        parsed.kind = TokenKind::Empty;
        return parsed;
    case 'M':
        parsed.kind = TokenKind::Fixed;
        return parsed;
    case 'P':
        // The size test has to come first, as rest[0] may not be read when nothing follows the
        // letter.
        if (rest.size() != 1 || rest[0] < '1' || rest[0] > '9') return std::nullopt;
        parsed.kind = TokenKind::Placed;
        parsed.digit = rest[0] - '0';
        return parsed;
    case 'N':
        // A bare "N" passes with an empty mask, and a repeated index just sets the same bit again.
        parsed.kind = TokenKind::Notes;
        for (char c : rest) {
            if (c < '0' || c > '8') return std::nullopt;
            parsed.noteMask = static_cast<std::uint16_t>(parsed.noteMask | (1U << (c - '0')));
        }
        return parsed;
    default:
        return std::nullopt;
    }
}

} // namespace board
