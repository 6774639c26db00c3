// The techniques book ("Learn"): one page per technique, easiest first, shown above any screen. Each page says
// what the technique is, walks through a worked example on a live board (where to look, then the step), and has
// a Try-it board on which the player makes the move as in play.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/logic/Technique.h"
#include "game/screens/learn/LearnExamples.h"

#include <array>
#include <optional>

namespace screens {

/// A persistent page over every screen, opened from the main screen's header and from the Explain panel.
class LearnBook : public engine::Behaviour {
public:
    static inline LearnBook* Instance = nullptr;
    LearnBook();
    ~LearnBook() override;

    /// Builds the book's canvas, hidden.
    void Awake() override;
    /// The back key closes the book; the arrows turn pages; digits and N play on the Try-it board.
    void Update() override;
    /// Opens the book at the page of `technique`, in the player's language.
    void Open(logic::Technique technique = logic::Technique::FullHouse);
    void Close();
    bool IsOpen() const;
    /// The page on show.
    logic::Technique Page() const { return page; }
    /// Opens the book at a page when it is installed.
    static void Show(logic::Technique technique = logic::Technique::FullHouse);

    /// Turns to the next or previous page (the buttons and the arrow keys).
    void Turn(int by);
    /// The page's "Show the step" button: the worked example's second stage.
    void ShowStep();
    /// "Try it": the page's board becomes the player's to make the step on; again: back to the example.
    void Try();
    /// A tap on a cell of the board (in Try-it, selects it).
    void TapCell(int cell);
    /// A pad number, or a digit key: in Try-it, enters it in the selected cell (or takes its note out in note mode).
    void TapNumber(int digit);
    /// The pad's note switch.
    void ToggleNotes();

private:
    void Paint();
    void PaintBoard();

    engine::Node* root = nullptr;
    engine::Text* title = nullptr;
    engine::Text* met = nullptr;
    engine::Text* text = nullptr;
    engine::Text* pageLabel = nullptr;
    engine::Text* stepLabel = nullptr;
    engine::Text* tryLabel = nullptr;
    engine::Text* notesLabel = nullptr;
    engine::Text* closeLabel = nullptr;
    engine::Text* nextLabel = nullptr;
    engine::Text* previousLabel = nullptr;
    engine::Node* stepNode = nullptr;
    engine::Node* tryNode = nullptr;
    engine::Node* padNode = nullptr;
    std::array<engine::Image*, 81> cellImages{};
    std::array<engine::Text*, 81> cellDigits{};
    std::array<engine::Text*, 81> cellNotes{};

    logic::Technique page = logic::Technique::FullHouse;
    std::optional<learn::LearnExample> example;
    /// The Try-it board as the player has it.
    logic::PlayerBoard tryBoard;
    bool revealed = false;
    bool trying = false;
    bool noteMode = false;
    bool solvedTry = false;
    int selected = -1;
    /// What the last try said ("" before any).
    std::string verdict;
};

/// Installs the book for the whole run.
void InstallLearnBook();

} // namespace screens
