// The puzzle resource read with pugixml: document parsing and the choice of a stage's `problem` list.
#include "game/board/PuzzleBook.h"

#include <pugixml.hpp>

namespace board {

// Keeps a pugixml document behind a pointer and finds one stage's puzzle in it. FromString and
// FromFile fill a new book's document; Stage then goes down through data, the difficulty's element
// and its sudoku_problem children, and gives the problem attribute to ParseProblem. Failures come
// back as Outcome reasons, and Stage puts the difficulty and stage number in front of a parse
// reason. LoadStagePuzzle joins loading and lookup for a single read.
struct PuzzleBook::Document {
    pugi::xml_document xml;
};

PuzzleBook::PuzzleBook() : document(std::make_unique<Document>()) {}
// Defaulted here rather than in the header because unique_ptr can only delete a Document whose
// full type is known.
PuzzleBook::~PuzzleBook() = default;
// The source is left with a null document, which is why StageCount and Stage test the pointer
// first.
PuzzleBook::PuzzleBook(PuzzleBook&&) noexcept = default;
PuzzleBook& PuzzleBook::operator=(PuzzleBook&&) noexcept = default;

Outcome<PuzzleBook> PuzzleBook::FromString(std::string_view xmlText) {
    PuzzleBook book;
    // load_buffer parses a copy of the text, so the book does not depend on xmlText after this
    // call.
    const pugi::xml_parse_result parsed = book.document->xml.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed)
        return Outcome<PuzzleBook>::Failure(std::string("the puzzle document is not XML: ") + parsed.description() +
                                            " at offset " + std::to_string(parsed.offset));
    return Outcome<PuzzleBook>::Success(std::move(book));
}

Outcome<PuzzleBook> PuzzleBook::FromFile(const std::filesystem::path& path) {
    PuzzleBook book;
    const pugi::xml_parse_result parsed = book.document->xml.load_file(path.c_str());
    if (!parsed)
        return Outcome<PuzzleBook>::Failure("cannot read the puzzle document " + path.string() + ": " +
                                            parsed.description());
    return Outcome<PuzzleBook>::Success(std::move(book));
}

int PuzzleBook::StageCount(Difficulty difficulty) const {
    if (!document) return 0;
    const std::string name(DifficultyName(difficulty));
    int count = 0;
    // pugixml answers a lookup on a missing node with another null node, so an absent data or
    // difficulty element simply gives no children and a count of 0.
    for ([[maybe_unused]] pugi::xml_node problem :
         document->xml.child("data").child(name.c_str()).children("sudoku_problem"))
        ++count;
    return count;
}

Outcome<Puzzle> PuzzleBook::Stage(int gamelevel, int stage) const {
    if (!document) return Outcome<Puzzle>::Failure("the puzzle book was moved away");
    const pugi::xml_node data = document->xml.child("data");
    if (!data) return Outcome<Puzzle>::Failure("the puzzle document has no data element");
    const std::optional<Difficulty> difficulty = DifficultyFromLevel(gamelevel);
    if (!difficulty) return Outcome<Puzzle>::Failure("no difficulty for level " + std::to_string(gamelevel));
    const std::string name(DifficultyName(*difficulty));
    const pugi::xml_node level = data.child(name.c_str());
    if (!level) return Outcome<Puzzle>::Failure("the puzzle document has no " + name + " element");
    int index = 0;
    for (pugi::xml_node problem : level.children("sudoku_problem")) {
        // The index goes up for skipped elements too: stage 2 passes over 0 and 1 and reads the
        // third. When nothing matches, as with a negative stage, index ends as the number of
        // stages and is quoted in the failure below.
        if (index++ != stage) continue;
        const pugi::xml_attribute attribute = problem.attribute("problem");
        if (!attribute)
            return Outcome<Puzzle>::Failure(name + " stage " + std::to_string(stage) + " has no problem attribute");
        Outcome<Puzzle> puzzle = ParseProblem(attribute.value());
        if (!puzzle.Ok())
            return Outcome<Puzzle>::Failure(name + " stage " + std::to_string(stage) + ": " + puzzle.Reason());
        return puzzle;
    }
    return Outcome<Puzzle>::Failure(name + " has no stage " + std::to_string(stage) + " (it has " +
                                    std::to_string(index) + ")");
}

Outcome<Puzzle> LoadStagePuzzle(std::string_view xmlText, int gamelevel, int stage) {
    const Outcome<PuzzleBook> book = PuzzleBook::FromString(xmlText);
    if (!book.Ok()) return Outcome<Puzzle>::Failure(book.Reason());
    return book.Value().Stage(gamelevel, stage);
}

} // namespace board
