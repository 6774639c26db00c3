// Writing and strictly reading the board played last.
#include "game/board/LastBoard.h"

#include <charconv>

namespace board {

namespace {
// A whole decimal number within [low, high], no sign, no leading zero but "0" itself.
std::optional<int> Number(std::string_view text, int low, int high) {
    // Three characters at most keep the value far from overflowing an int. "7" passes, "07" does
    // not.
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so "12a" is
    // caught by the end check. A minus sign is parsed but falls below low.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}
} // namespace

std::string FormatLastBoard(const LastBoard& board) {
    if (board.freePlay) return "F" + std::to_string(board.band);
    return "S" + std::to_string(board.stage) + "_" + std::to_string(board.level);
}

std::optional<LastBoard> ParseLastBoard(std::string_view text) {
    if (text.empty()) return std::nullopt;
    LastBoard board;
    if (text[0] == 'F') {
        auto band = Number(text.substr(1), 0, 7);
        if (!band) return std::nullopt;
        board.freePlay = true;
        board.band = *band;
        return board;
    }
    if (text[0] != 'S') return std::nullopt;
    const auto split = text.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    // The text starts with 'S', so split is at least 1 and the length cannot wrap. "S12_1" has
    // split 3, giving "12" and "1"; "S_1" leaves the stage empty and is refused.
    auto stage = Number(text.substr(1, split - 1), 0, 299);
    auto level = Number(text.substr(split + 1), 0, 2);
    if (!stage || !level) return std::nullopt;
    board.stage = *stage;
    board.level = *level;
    return board;
}

} // namespace board
