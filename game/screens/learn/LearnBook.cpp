// The techniques book: a card with the page's title, its words, a 9x9 board, a number pad and the page buttons,
// over a dimmed screen. The worked example and the Try-it board come from the logic library, the sentences from
// the Explain panel's templates.
#include "game/screens/learn/LearnBook.h"

#include "game/screens/learn/LearnLandscape.h"

#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Focus.h"
#include "game/ingame/Contrast.h"
#include "game/ingame/explain/ExplanationText.h"
#include "game/ingame/explain/MarkColors.h"
#include "game/player/TechniquesMet.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace screens {

namespace {
namespace st = style;
using logic::Technique;
// Presents one solving technique per page, with a worked example on a board that the player can
// also try to solve. `Awake` builds the nodes once and hides them; `Turn` loads the page's example
// and resets the page's state. The handlers change that state and then repaint, so labels, button
// visibility and cell colours are derived from it in `Paint` and `PaintBoard`. Attempts are made
// on `tryBoard`, a copy, which leaves `example` intact for going back. `example` can be empty, in
// which case the board is blank and the Step and Try buttons are hidden.
constexpr int sortOrder = 945; // above the screens and their overlays, below the Keys page and the loading overlay

constexpr engine::Color kCellFace = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kGivenInk = engine::Color::Hex(0x141A26);
constexpr engine::Color kEntryInk = engine::Color::Hex(0x3C006E);
constexpr engine::Color kNoteInk = engine::Color::Hex(0x3C4A6E);
// The distance between neighbouring cells; the drawn face is 2 units smaller, which leaves the
// grid lines visible.
constexpr float kCell = 88;

// The Explain sentences' lookup, in the player's language.
std::string Lookup(std::string_view id) { return st::Localized(id); }

// "LearnAbout" + the technique's name id without its "ExplainName" prefix.
std::string AboutId(Technique technique) {
    // Cuts off the first 11 characters without looking at them, so each technique's name id has to
    // begin with "ExplainName".
    return "LearnAbout" + ingame::explain::TechniqueNameId(technique).substr(std::string("ExplainName").size());
}

// The notes of a cell as rows of three ("1 2 _" style spacing keeps the digits in their places).
std::string NotesText(logic::DigitMask notes) {
    std::string text;
    for (int digit = 1; digit <= 9; ++digit) {
        // A missing digit leaves an en space, so the digits after it keep their column.
        text += (notes & logic::MaskOf(digit)) ? std::to_string(digit) : std::string("\u2002");
        // Breaks the line after 3 and 6 but not after 9, which would add an empty fourth row.
        // Notes 1, 2 and 9 give "1 2" on the first row, blanks on the second and 9 at the end of
        // the third.
        text += digit % 3 == 0 ? (digit < 9 ? "\n" : "") : " ";
    }
    return text;
}

// Returns the button so that the caller can bind its press, and hands back the label through
// `label`. The label is empty until `Open` or `Paint` fills it.
engine::Button& PageButton(engine::Node& card, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                           engine::Text*& label, const std::string& sprite = "art/ui/button") {
    auto& node = ui::Place(card.AddChild(name), at, size);
    node.Add<engine::Image>(sprite);
    auto& button = node.Add<engine::Button>();
    label = &st::Label(node, "Label", "", {0, -4}, {size.x - 40, size.y - 16}, st::labelSize,
                       sprite == "art/ui/button" ? st::ink : st::cream);
    label->bold = true;
    label->minFontSize = 28;
    return button;
}
} // namespace

LearnBook::LearnBook() { Instance = this; }

LearnBook::~LearnBook() {
    if (Instance == this) Instance = nullptr;
}

void LearnBook::Awake() {
    root = &engine::SceneManager::AddPersistentCanvas("Learn", sortOrder);
    st::Dim(*root, "Dim", 0.85f).onClick = [this] { Close(); };
    auto& card = ui::Place(root->AddChild("Card"), {0, 0}, {1040, 1860});
    auto& face = card.Add<engine::Image>("art/ui/panel");
    // The card takes presses itself, so that a tap between its controls does not fall through to
    // the dimmed backdrop and close the book.
    face.raycastTarget = true;
    face.slice = 160;
    title = &st::Label(card, "Title", "", {-90, -830}, {760, 90}, st::headingSize, st::goldLight);
    title->bold = true;
    title->minFontSize = 36;
    met = &st::Label(card, "Met", "", {390, -830}, {200, 70}, st::smallSize, st::gold);
    met->minFontSize = 28;
    text = &st::Label(card, "Text", "", {0, -620}, {940, 320}, st::smallSize, st::cream);
    text->hAlign = engine::HAlign::Left;
    text->vAlign = engine::VAlign::Top;
    text->minFontSize = 26;

    auto& board = ui::Place(card.AddChild("Board"), {0, -60}, {kCell * 9 + 12, kCell * 9 + 12});
    board.Add<engine::Image>("", engine::Color::Hex(0x1C2B5E));
    for (int cell = 0; cell < 81; ++cell) {
        // Gives 0, 3 or 6 by box column; taking off 3 below centres the board again, so the boxes
        // are set 3 units further apart than the cells.
        const float gapX = float(logic::ColumnOf(cell) / 3) * 3;
        const float gapY = float(logic::RowOf(cell) / 3) * 3;
        // Column 0 lands at −4 × 88 − 3 = −355, column 4 at 0 and column 8 at 355.
        const engine::Vec2 at{(float(logic::ColumnOf(cell)) - 4) * kCell + (gapX - 3),
                              (float(logic::RowOf(cell)) - 4) * kCell + (gapY - 3)};
        auto& node = ui::Place(board.AddChild("Cell" + std::to_string(cell)), at, {kCell - 2, kCell - 2});
        cellImages[cell] = &node.Add<engine::Image>("", kCellFace);
        node.Add<engine::Button>().onClick = [this, cell] { TapCell(cell); };
        cellDigits[cell] = &st::Label(node, "Digit", "", {0, 0}, {kCell - 6, kCell - 6}, 56, kGivenInk);
        cellDigits[cell]->bold = true;
        cellNotes[cell] = &st::Label(node, "Notes", "", {0, 0}, {kCell - 6, kCell - 6}, 24, kNoteInk);
        cellNotes[cell]->minFontSize = 20;
    }

    padNode = &ui::Place(card.AddChild("Pad"), {0, 440}, {940, 100});
    for (int digit = 1; digit <= 9; ++digit) {
        // The digits stand 92 apart and are shifted 46 to the left, because the Notes button takes
        // the right end: 1 is at −414 and 9 at 322.
        auto& number =
            ui::Place(padNode->AddChild("Number" + std::to_string(digit)), {(float(digit) - 5) * 92 - 46, 0}, {84, 96});
        number.Add<engine::Image>("art/ui/button-blue");
        number.Add<engine::Button>().onClick = [this, digit] { TapNumber(digit); };
        st::Label(number, "Label", std::to_string(digit), {0, -2}, {70, 80}, 48, st::cream).bold = true;
    }
    auto& notes = ui::Place(padNode->AddChild("Notes"), {415, 0}, {110, 96});
    notes.Add<engine::Image>("art/ui/button");
    notes.Add<engine::Button>().onClick = [this] { ToggleNotes(); };
    notesLabel = &st::Label(notes, "Label", "", {0, -2}, {100, 80}, st::smallSize, st::ink);
    notesLabel->minFontSize = 22;

    PageButton(card, "Step", {-240, 570}, {440, 110}, stepLabel, "art/ui/button-blue").onClick = [this] { ShowStep(); };
    // `PageButton` returns the button, not its node, so the node is fetched by name for `Paint` to
    // show and hide.
    stepNode = card.Child("Step");
    PageButton(card, "Try", {240, 570}, {440, 110}, tryLabel, "art/ui/button-blue").onClick = [this] { Try(); };
    tryNode = card.Child("Try");
    PageButton(card, "Previous", {-330, 700}, {320, 110}, previousLabel).onClick = [this] { Turn(-1); };
    pageLabel = &st::Label(card, "Page", "", {0, 700}, {260, 90}, st::smallSize, st::cream);
    auto& next = PageButton(card, "Next", {330, 700}, {320, 110}, nextLabel);
    next.onClick = [this] { Turn(1); };
    PageButton(card, "Close", {0, 830}, {420, 110}, closeLabel).onClick = [this] { Close(); };
    // Must follow the creation of "Next", which is looked up by name here.
    root->Add<engine::FocusPanel>().mainAction = card.Child("Next");
    // `card` refers to a node of the tree, not to a local object, so the lambda can still use it
    // after `Awake` returns.
    ui::TwoShapes(*root, [&card](engine::LayoutSwitch& sw, engine::Vec2 size) { PlaceLearnLandscape(sw, size, card); });
    root->SetActive(false);
}

void LearnBook::Update() {
    if (!IsOpen()) return;
    if (engine::Input::GetButtonDown("Cancel")) {
        // Consumed so that the screen below does not act on the same press.
        engine::Input::ConsumeButton("Cancel");
        Close();
        return;
    }
    // Outside a try the digit and N keys are left unconsumed.
    if (trying) {
        for (int digit = 1; digit <= 9; ++digit) {
            // Relies on the digit keys having consecutive values: digit 4 is `Digit1` + 3.
            const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + digit - 1);
            if (engine::Input::GetKeyDown(key)) {
                engine::Input::ConsumeKey(key);
                TapNumber(digit);
            }
        }
        if (engine::Input::GetKeyDown(engine::Key::N)) {
            engine::Input::ConsumeKey(engine::Key::N);
            ToggleNotes();
        }
    }
    if (engine::Input::GetKeyDown(engine::Key::PageDown)) Turn(1);
    if (engine::Input::GetKeyDown(engine::Key::PageUp)) Turn(-1);
}

// The fixed labels are set at each opening, so they follow a language change. `Turn(0)` stays on
// the page but loads its example, clears an earlier try and paints, all before the book becomes
// visible.
void LearnBook::Open(Technique technique) {
    if (!root) return;
    page = technique;
    closeLabel->SetText(st::Localized("LearnClose"));
    nextLabel->SetText(st::Localized("LearnNext"));
    previousLabel->SetText(st::Localized("LearnPrevious"));
    Turn(0);
    root->SetActive(true);
}

void LearnBook::Close() {
    if (root) root->SetActive(false);
}

bool LearnBook::IsOpen() const { return root && root->IsActiveSelf(); }

// Does nothing while no book is installed.
void LearnBook::Show(Technique technique) {
    if (Instance) Instance->Open(technique);
}

void LearnBook::Turn(int by) {
    const int count = logic::kTechniqueCount;
    // Adding `count` keeps the value from going negative, since % keeps the sign in C++: from page
    // 0, −1 gives the last page, and from the last page +1 gives 0.
    page = static_cast<Technique>((static_cast<int>(page) + by + count) % count);
    example = learn::ExampleOf(page);
    revealed = false;
    trying = false;
    noteMode = false;
    solvedTry = false;
    selected = -1;
    verdict.clear();
    // Without an example the old try board stays in place, but `PaintBoard` draws none of its
    // digits or notes.
    if (example) tryBoard = example->board;
    Paint();
}

void LearnBook::ShowStep() {
    // During a try the solution stays hidden, even if the call comes while the button is out of
    // sight.
    if (!example || trying) return;
    revealed = !revealed;
    Paint();
}

// Starts a try or goes back to the example. Both ways reset the board, so an unfinished try is not
// kept.
void LearnBook::Try() {
    if (!example) return;
    trying = !trying;
    revealed = false;
    // A step that removes notes starts in notes mode, and one that only places digits starts in
    // digit mode.
    noteMode = !example->step.removals.empty();
    solvedTry = false;
    selected = -1;
    verdict.clear();
    tryBoard = example->board;
    Paint();
}

void LearnBook::TapCell(int cell) {
    if (!trying || solvedTry || !example) return;
    // Tapping a filled cell drops the selection, so `selected` is either an empty cell or −1.
    selected = tryBoard.digits[cell] == 0 ? cell : -1;
    // The words and buttons do not depend on the selection, so repainting the board is enough.
    PaintBoard();
}

void LearnBook::TapNumber(int digit) {
    if (!trying || solvedTry || !example || selected < 0) return;
    // The answer is judged against this step, with the mode taken into account; the rest of the
    // board is not passed in.
    const bool right = learn::JudgeTry(example->step, selected, digit, noteMode) == learn::TryVerdict::Right;
    const ingame::explain::ExplanationTexts texts = ingame::explain::DescribeExplanation(example->step, Lookup);
    // One right answer completes the step, even when it has several placements or removals.
    if (right) {
        // The whole step is carried out on the Try-it board, and its reason given.
        for (const logic::CellDigit& placement : example->step.placements) {
            tryBoard.digits[placement.cell] = placement.digit;
            tryBoard.notes[placement.cell] = 0;
        }
        // Clears just this digit's bit: notes 2, 5, 7 without 5 become 2, 7. Removing a note that
        // is not there changes nothing.
        for (const logic::CellDigit& removal : example->step.removals)
            tryBoard.notes[removal.cell] &= static_cast<logic::DigitMask>(~logic::MaskOf(removal.digit));
        // Blocks further entries and makes `Paint` hide the pad; the Try button still leads back.
        solvedTry = true;
        verdict = game::FormatText(st::Localized("LearnRight"), {texts.reveal});
        // Recorded before `Paint`, which reads it back, so the "met" label appears together with
        // the verdict.
        player::MeetTechnique(engine::PrefStore::Instance(), logic::TechniqueName(page));
    } else {
        // The board and the selection stay as they were, so the player can answer again for the
        // same cell.
        verdict = st::Localized(noteMode ? "LearnWrongNote" : "LearnWrongDigit");
    }
    Paint();
}

void LearnBook::ToggleNotes() {
    if (!trying || solvedTry) return;
    noteMode = !noteMode;
    Paint();
}

void LearnBook::Paint() {
    const int number = static_cast<int>(page) + 1;
    title->SetText(st::Localized(ingame::explain::TechniqueNameId(page)));
    met->SetText(player::HasMetTechnique(engine::PrefStore::Instance(), logic::TechniqueName(page))
                     ? st::Localized("LearnMet")
                     : "");
    pageLabel->SetText(
        game::FormatText(st::Localized("LearnPage"), {std::to_string(number), std::to_string(logic::kTechniqueCount)}));
    std::string words = st::Localized(AboutId(page));
    if (example) {
        const ingame::explain::ExplanationTexts texts = ingame::explain::DescribeExplanation(example->step, Lookup);
        if (!trying) {
            // The example gives the hint about where to look until the step is revealed, then the
            // full reason.
            words += "\n\n" + (revealed ? texts.reveal : texts.look);
        } else {
            // The prompt for the current mode stands until there is a verdict to replace it.
            words += "\n\n" + (verdict.empty() ? st::Localized(noteMode ? "LearnTryNotes" : "LearnTryDigit") : verdict);
        }
    }
    text->SetText(words);
    stepLabel->SetText(st::Localized(revealed ? "LearnHideStep" : "LearnShowStep"));
    tryLabel->SetText(st::Localized(trying ? "LearnBackToExample" : "LearnTry"));
    notesLabel->SetText(st::Localized(noteMode ? "LearnNotesOn" : "LearnNotesOff"));
    stepNode->SetActive(example.has_value() && !trying);
    // Stays visible during a try, when the same button leads back to the example.
    tryNode->SetActive(example.has_value());
    padNode->SetActive(trying && !solvedTry);
    PaintBoard();
}

void LearnBook::PaintBoard() {
    const logic::PlayerBoard& board = trying ? tryBoard : (example ? example->board : tryBoard);
    for (int cell = 0; cell < 81; ++cell) {
        engine::Color face = kCellFace;
        const int digit = example ? board.digits[cell] : 0;
        cellDigits[cell]->SetText(digit != 0 ? std::to_string(digit) : "");
        // The ink is chosen from the example's board even during a try, so a digit placed by the
        // solved step gets the entry ink and stands out from the givens.
        cellDigits[cell]->color = example && example->board.digits[cell] != 0 ? kGivenInk : kEntryInk;
        cellNotes[cell]->SetText(example && digit == 0 ? NotesText(board.notes[cell]) : "");
        cellImages[cell]->color = face;
    }
    if (!example) return;
    const logic::Explanation& step = example->step;
    // Mixes over the plain cell face, not over the cell's current colour, so a later tint replaces
    // an earlier one instead of adding to it.
    auto tint = [this](int cell, engine::Color color) { cellImages[cell]->color = ingame::Over(color, kCellFace); };
    // During an unsolved try no tint gives the answer away; only the selection is coloured.
    if (!trying || solvedTry) {
        const bool full = revealed || solvedTry;
        // Before the reveal only the units worth looking at are tinted, without the pattern or its
        // result.
        for (int unit : full ? step.units : step.lookUnits) {
            for (int cell : logic::Units()[unit])
                tint(cell, ingame::explain::kLookTint);
        }
        // The order sets the priority: a cell that belongs to both the pattern and the removals
        // ends in the removal colour.
        if (full) {
            for (int cell : step.cells)
                tint(cell, ingame::explain::kPatternTint);
            for (int cell : step.otherCells)
                tint(cell, ingame::explain::kOtherPatternTint);
            for (const logic::CellDigit& placement : step.placements)
                tint(placement.cell, ingame::explain::kPlaceTint);
            for (const logic::CellDigit& removal : step.removals)
                tint(removal.cell, ingame::explain::kRemoveTint);
        }
    }
    if (trying && selected >= 0 && !solvedTry) tint(selected, engine::Color::Hex(0xDCEEFF));
}

void InstallLearnBook() { engine::SceneManager::AddPersistent<LearnBook>(); }

} // namespace screens
