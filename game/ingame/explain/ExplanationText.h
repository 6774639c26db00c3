// The sentences of an explanation, built from templates of the text table in the player's language.
#pragma once

#include "game/logic/Explanation.h"

#include <functional>
#include <string>
#include <string_view>

namespace ingame::explain {

/// Looks up the pattern of a text identifier in one language.
using TextLookup = std::function<std::string(std::string_view id)>;

/// What the panel shows for an explanation.
struct ExplanationTexts {
    /// The technique's name (or "Mistake", "Solved", "No step").
    std::string title;
    /// Stage one: where to look, without the digit or the cells.
    std::string look;
    /// Stage two: the cells, the digit or the notes to remove, and the reasoning.
    std::string reveal;
};

/// The text identifier of a technique's name, for example "ExplainNameHiddenSingle".
std::string TechniqueNameId(logic::Technique technique);
/// A cell as the sentences name it: "R4C7" (row and column from 1).
std::string CellName(int cell);
/// The sentences of `explanation`, from the templates `lookup` returns.
ExplanationTexts DescribeExplanation(const logic::Explanation& explanation, const TextLookup& lookup);

} // namespace ingame::explain
