// Fuzz target: the puzzle document, parsed whole and read stage by stage on every difficulty.
#include "game/board/PuzzleBook.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto book = board::PuzzleBook::FromString(text);
    if (!book.Ok()) return 0;
    for (int level = 0; level < 3; ++level)
        for (int stage : {0, 1, 2, 299, 300, -1})
            (void)book.Value().Stage(level, stage);
    (void)board::LoadStagePuzzle(text, 1, 0);
    return 0;
}
