// Candidates from the digits on the board.
#include "game/board/Candidates.h"

#include "game/logic/Grid.h"

namespace board {

std::uint16_t CandidateMask(const Values& values, int cellNum) { return logic::FreeDigits(values, cellNum); }

} // namespace board
