// The techniques book's pages: one per technique, each with an example board (a real puzzle whose grading uses
// the technique) at the position just before its first use, the step found there, and the judging of a try.
#pragma once

#include "game/logic/Explanation.h"
#include "game/logic/Technique.h"

#include <optional>
#include <string_view>

namespace screens::learn {

/// The example board of a page: the player's board (digits, complete notes, solution) and its step.
struct LearnExample {
    logic::PlayerBoard board;
    logic::Explanation step;
};

/// The puzzle line a technique's page is built on (empty when the page has a hand-built position).
std::string_view ExampleLine(logic::Technique technique);
/// The page's board and step; nothing when the example cannot be set up.
std::optional<LearnExample> ExampleOf(logic::Technique technique);

/// What a move on the Try-it board was.
enum class TryVerdict {
    Right, ///< it is the step's placement, or one of its removals
    Wrong, ///< a move, but not this step's
};
/// Judges entering `digit` in `cell` (or, with `noteMode`, taking its note out) against the step.
TryVerdict JudgeTry(const logic::Explanation& step, int cell, int digit, bool noteMode);

} // namespace screens::learn
