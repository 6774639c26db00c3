// The puzzle resource: a parsed `sudoku` XML document from which the puzzle of any stage and difficulty is read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/board/Outcome.h"
#include "game/board/Puzzle.h"

namespace board {

/// The parsed puzzle document (`data` / `easy`, `normal`, `hard` / `sudoku_problem problem="..."`).
/// Parsing a full resource takes well under a millisecond, so the scene may parse it anew each visit.
class PuzzleBook {
public:
    /// An empty book (no document).
    PuzzleBook();
    ~PuzzleBook();
    /// Books move (the parsed document goes along) and are not copied.
    PuzzleBook(PuzzleBook&&) noexcept;
    /// Moves another book's document into this one.
    PuzzleBook& operator=(PuzzleBook&&) noexcept;

    /// Parses the document text; on failure the book is empty and the reason says why.
    static Outcome<PuzzleBook> FromString(std::string_view xmlText);
    /// Reads and parses the document at `path`.
    static Outcome<PuzzleBook> FromFile(const std::filesystem::path& path);

    /// Number of stages of a difficulty (its `sudoku_problem` elements); 0 when the element is missing.
    int StageCount(Difficulty difficulty) const;
    /// The puzzle of zero-based stage `stage` of `gamelevel` (0 Easy, 1 Normal, 2 Hard).
    Outcome<Puzzle> Stage(int gamelevel, int stage) const;

private:
    struct Document;
    std::unique_ptr<Document> document;
};

/// Parses `xmlText` and reads one stage's puzzle from it: the whole of a scene's loading step.
Outcome<Puzzle> LoadStagePuzzle(std::string_view xmlText, int gamelevel, int stage);

} // namespace board
