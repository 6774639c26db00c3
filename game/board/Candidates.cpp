// Candidates from the digits on the board.
#include "game/board/Candidates.h"

namespace board {

std::uint16_t CandidateMask(const Values& values, int cellNum) {
    unsigned seen = 0;
    for (int peer : Peers(cellNum))
        if (IsDigit(values[peer])) seen |= 1U << (values[peer] - 1);
    return static_cast<std::uint16_t>(~seen & 0x1FFU);
}

} // namespace board
