// Encoding of one stage's entries and the XML around them.
#include "tools/puzzlegen/PuzzleFile.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace puzzlegen {

namespace {

// Text of white space alone gives an empty string, which DecodeProblem then rejects as not an
// integer.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

// A given is written as its digit and a blank as its negated solution digit: a given 5 followed by
// a blank solved by 7 becomes "5,-7". Each blank therefore needs a nonzero solution digit, as
// DecodeProblem refuses 0.
std::string EncodeProblem(const Values& puzzle, const Values& solution) {
    std::string text;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (cell > 0) text += ',';
        text += std::to_string(puzzle[cell] != 0 ? puzzle[cell] : -solution[cell]);
    }
    return text;
}

// Stops at the first bad entry and returns its message without a puzzle. On success the error text
// is empty.
DecodedProblem DecodeProblem(const std::string& problem) {
    std::vector<std::string> pieces;
    std::stringstream stream(problem);
    for (std::string piece; std::getline(stream, piece, ',');)
        pieces.push_back(piece);
    // getline yields no piece after a final comma, so one is added by hand. Otherwise 81 numbers
    // with a trailing comma would pass as 81 entries instead of counting as 82.
    if (!problem.empty() && problem.back() == ',') pieces.emplace_back();
    if (pieces.size() != kCellCount) {
        return {std::nullopt, "has " + std::to_string(pieces.size()) + " entries, expected 81"};
    }
    StoredPuzzle stored;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // The game reads entries with ordinary integer syntax: white space around them and a sign are allowed.
        std::string piece = Trim(pieces[cell]);
        // from_chars accepts a minus sign but not a plus.
        if (!piece.empty() && piece.front() == '+') piece.erase(0, 1);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        const std::string where = "entry " + std::to_string(cell + 1) + " (row " + std::to_string(RowOf(cell) + 1) +
                                  ", column " + std::to_string(ColumnOf(cell) + 1) + ")";
        // The `end` comparison rejects trailing text such as "5x", which from_chars would read as
        // 5. A number too large for int arrives here through `error`.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            return {std::nullopt, where + " \"" + pieces[cell] + "\" is not an integer"};
        }
        if (value == 0) return {std::nullopt, where + " is 0: every blank needs its solution digit"};
        if (value < -9 || value > 9) return {std::nullopt, where + " " + std::to_string(value) + " is not a digit"};
        // The sign separates the two grids: 4 stores 4 in both, while -7 stores 0 in the puzzle
        // and 7 in the solution.
        stored.puzzle[cell] = value > 0 ? value : 0;
        stored.solution[cell] = value > 0 ? value : -value;
    }
    return {stored, ""};
}

std::string PuzzleFileText(const PuzzleSet& set) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    for (Difficulty difficulty : kStageDifficulties) {
        const std::string name(DifficultyName(difficulty));
        text += "  <" + name + ">\n";
        for (const GeneratedPuzzle& stage : set[static_cast<int>(difficulty)]) {
            // The encoded text holds only digits, commas and minus signs, so the attribute needs
            // no escaping.
            text += "    <sudoku_problem problem=\"" + EncodeProblem(stage.puzzle, stage.solution) + "\" />\n";
        }
        text += "  </" + name + ">\n";
    }
    text += "</data>\n";
    return text;
}

bool WritePuzzleFile(const std::string& path, const PuzzleSet& set) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << PuzzleFileText(set);
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // covers them all.
    return static_cast<bool>(out.flush());
}

// Returns nothing only when the document fails to load. A missing element gives an empty list,
// since pugixml lets null nodes be chained. Stages that do not decode are left out, so an index
// here can differ from the stage number CheckPuzzleFile reports.
std::optional<std::array<std::vector<StoredPuzzle>, 3>> ReadPuzzleFile(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    std::array<std::vector<StoredPuzzle>, 3> stages;
    for (Difficulty difficulty : kStageDifficulties) {
        const std::string name(DifficultyName(difficulty));
        for (pugi::xml_node node : document.child("data").child(name.c_str()).children("sudoku_problem")) {
            DecodedProblem decoded = DecodeProblem(node.attribute("problem").as_string());
            if (decoded.stored) stages[static_cast<int>(difficulty)].push_back(*decoded.stored);
        }
    }
    return stages;
}

} // namespace puzzlegen
