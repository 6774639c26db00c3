// Writing and strictly reading the stored free-play puzzle.
#include "game/freeplay/StoredPuzzle.h"

namespace freeplay {

// Converts a free-play puzzle between the board's signed cells and a 163-character text. Writing
// expects digits 0 to 9; reading checks length, digits, givens and repeats before it builds a
// puzzle, so a failure carries only its reason. GivensOf takes the givens back out of a board.
std::string StoredPuzzleText(const logic::Values& givens, const logic::Values& solution) {
    std::string text;
    text.reserve(163);
    for (int v : givens)
        text += char('0' + v);
    text += ':';
    for (int v : solution)
        text += char('0' + v);
    return text;
}

board::Outcome<board::Puzzle> ParseStoredPuzzle(std::string_view text) {
    using Result = board::Outcome<board::Puzzle>;
    // The length is tested first, so index 81 exists when the separator is read.
    if (text.size() != 163 || text[81] != ':') return Result::Failure("not 81 givens and 81 solution digits");
    logic::Values givens{}, solution{};
    for (int i = 0; i < 81; ++i) {
        const char g = text[size_t(i)], s = text[size_t(82 + i)];
        if (g < '0' || g > '9' || s < '1' || s > '9') return Result::Failure("a character that is not a digit");
        givens[size_t(i)] = g - '0';
        solution[size_t(i)] = s - '0';
        if (givens[size_t(i)] != 0 && givens[size_t(i)] != solution[size_t(i)])
            return Result::Failure("a given that differs from the solution");
    }
    if (!logic::HasNoRepeat(solution)) return Result::Failure("a solution with a repeated digit");
    board::Puzzle puzzle;
    // The sign tells givens from blanks: a given 5 is kept as 5, a blank whose solution is 7
    // becomes -7.
    for (int i = 0; i < 81; ++i)
        puzzle.boardValue[size_t(i)] = givens[size_t(i)] != 0 ? givens[size_t(i)] : -solution[size_t(i)];
    return Result::Success(puzzle);
}

logic::Values GivensOf(const board::Puzzle& puzzle) {
    logic::Values givens{};
    for (int i = 0; i < 81; ++i)
        givens[size_t(i)] = puzzle.IsGiven(i) ? puzzle.boardValue[size_t(i)] : 0;
    return givens;
}

} // namespace freeplay
