// Building and checking board strings, and the key they are stored under.
#include "game/board/BoardString.h"

namespace board {

// Turns the cells into text and back, and builds the keys for storing them. Both directions go in
// cell order, so a token's position is its cell number. ParseBoardString cuts the text at each
// underscore, passes the pieces to ParseToken and hands out tokens only once the whole string has
// passed.
std::string BuildBoardString(const std::array<Cell, kCellCount>& cells) {
    std::string text;
    text.reserve(2 * kCellCount);
    for (const Cell& cell : cells) {
        if (!text.empty()) text += '_';
        AppendToken(cell, text);
    }
    return text;
}

Outcome<BoardTokens> ParseBoardString(std::string_view boardString) {
    BoardTokens tokens;
    std::size_t start = 0;
    int count = 0;
    while (true) {
        const std::size_t separator = boardString.find('_', start);
        const std::size_t end = separator == std::string_view::npos ? boardString.size() : separator;
        // Must come before the write to tokens, which has room for 81. An underscore after the
        // last token starts an 82nd, empty piece and fails here.
        if (count == kCellCount) return Outcome<BoardTokens>::Failure("the board string has more than 81 tokens");
        const std::string_view piece = boardString.substr(start, end - start);
        // An empty string still yields one empty piece, so it is refused as token 0.
        const std::optional<CellToken> token = ParseToken(piece);
        if (!token)
            return Outcome<BoardTokens>::Failure("token " + std::to_string(count) + " \"" +
                                                 std::string(piece.substr(0, 16)) + "\" is not a cell token");
        tokens[count++] = *token;
        if (separator == std::string_view::npos) break;
        start = separator + 1;
    }
    if (count != kCellCount)
        return Outcome<BoardTokens>::Failure("the board string has " + std::to_string(count) + " tokens instead of 81");
    return Outcome<BoardTokens>::Success(tokens);
}

std::string SaveKey(int stage, int gamelevel) {
    std::string key = "N";
    key += std::to_string(stage);
    key += '_';
    key += std::to_string(gamelevel);
    return key;
}

std::string TimeKey(int stage, int gamelevel) {
    return "Time" + std::to_string(stage) + "_" + std::to_string(gamelevel);
}

std::string FreeSaveKey(int band) { return "FreeBoard" + std::to_string(band); }

std::string FreePuzzleKey(int band) { return "FreePuzzle" + std::to_string(band); }

std::string FreeTimeKey(int band) { return "FreeTime" + std::to_string(band); }

} // namespace board
