// Identifiers of the text rows of pause, the extra keys, free play, own puzzles and printing.
#pragma once

#include <string_view>

namespace game::TextIds {

/// Every row these features show (the shipped-table test checks each resolves in all seven languages).
inline constexpr std::string_view MorePlay[] = {
    "KeysNote",
    "KeysPause",
    "KeysRestart",
    "KeysKeys",
    "IngamePaused",
    "IngameResume",
    "IngamePauseOnFocusLoss",
    "TitleContinue",
    "OwnLabel",
    "OwnPaste",
    "OwnUse",
    "OwnEntryHint",
    "PasteNotAPuzzle",
    "OwnConflict",
    "OwnNoSolution",
    "OwnManySolutions",
    "OwnUngraded",
    "KeysCopyPaste",

    "StatsSolved",
    "FreePlayTitle",
    "FreePlayLabel",
    "FreePlayMaking",
    "FreePlayNew",
    "FreePlayExpert",
    "FreePlayOwn",
    "FreePlayInProgress",
    "KeysNewPuzzle",
    "StatsStory",
    "StatsFreePlay",

};

} // namespace game::TextIds
