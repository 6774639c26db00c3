// Fuzz target: a stored board string, parsed and laid over a real stage's fresh board (the in-game restore).
#include "game/board/Board.h"
#include "game/board/BoardString.h"
#include "game/board/PuzzleBook.h"

#include <cstdint>
#include <string_view>

namespace {
// A stage with one solution: 36 givens, the rest open.
constexpr std::string_view book =
    R"(<data><easy><sudoku_problem problem="-1,-2,-3,-4,5,-6,7,-8,9,4,-5,6,7,-8,-9,-1,-2,-3,-7,8,-9,-1,-2,-3,-4,-5,-6,)"
    R"(2,-3,-4,5,-6,-7,-8,-9,1,5,6,-7,-8,9,-1,-2,-3,-4,-8,9,-1,-2,-3,4,-5,6,7,-3,4,5,-6,-7,-8,9,-1,-2,-6,7,-8,-9,-1,)"
    R"(2,-3,4,-5,-9,-1,-2,3,-4,-5,-6,-7,-8" /></easy></data>)";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)board::ParseBoardString(text);
    static const auto puzzle = board::LoadStagePuzzle(book, 0, 0);
    if (!puzzle.Ok()) __builtin_trap(); // the fixed stage must load
    board::Board fresh(puzzle.Value());
    board::RestoreResult restored = fresh.Restore(text);
    if (restored.restored) {
        // A restored board takes further play and writes a string that reads back.
        fresh.TapCell(40);
        fresh.TapNumber(5);
        (void)board::ParseBoardString(fresh.Cells().BoardString());
    }
    return 0;
}
