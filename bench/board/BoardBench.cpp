// Benchmarks of loading a stage: parsing a 900-puzzle document, building the board and restoring a saved board.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/board/Board.h"
#include "game/board/PuzzleBook.h"

namespace {

/// The digit of a cell of a solved pattern grid, with the digits renamed by `shift` so that stages differ.
int PatternDigit(int cell, int shift) { return ((cell / 9 * 3 + cell / 27 + cell % 9) + shift) % 9 + 1; }

/// A puzzle document of 300 stages in each of the three difficulties, about 30 givens each.
const std::string& FullDocument() {
    static const std::string document = [] {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
        for (const char* level : {"easy", "normal", "hard"}) {
            xml += std::string("  <") + level + ">\n";
            for (int stage = 0; stage < 300; ++stage) {
                xml += "    <sudoku_problem problem=\"";
                for (int cell = 0; cell < board::kCellCount; ++cell) {
                    const int digit = PatternDigit(cell, stage);
                    const bool given = (cell * 7 + stage) % 8 < 3;
                    if (cell) xml += ',';
                    xml += std::to_string(given ? digit : -digit);
                }
                xml += "\" />\n";
            }
            xml += std::string("  </") + level + ">\n";
        }
        return xml + "</data>\n";
    }();
    return document;
}

/// A saved board of stage 299 on Hard: every blank holds a placed digit or notes.
std::string SavedBoard(const board::Puzzle& puzzle) {
    std::string text;
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (cell) text += '_';
        if (!puzzle.IsGiven(cell) && cell % 2 == 0) {
            text += "N0134";
            continue;
        }
        text += puzzle.IsGiven(cell) ? 'M' : 'P';
        text += std::to_string(puzzle.SolutionOf(cell));
    }
    return text;
}

/// The whole loading step of the in-game scene: parse the document, pick the stage, build, restore.
void LoadStage(benchmark::State& state) {
    const std::string& xml = FullDocument();
    const std::string saved = SavedBoard(board::LoadStagePuzzle(xml, 2, 299).Value());
    for (auto _ : state) {
        const board::Outcome<board::Puzzle> puzzle = board::LoadStagePuzzle(xml, 2, 299);
        board::Board loaded(puzzle.Value());
        const board::RestoreResult restored = loaded.Restore(saved);
        benchmark::DoNotOptimize(restored.restored);
    }
    state.counters["document_kB"] = static_cast<double>(xml.size()) / 1024.0;
}
BENCHMARK(LoadStage)->Unit(benchmark::kMillisecond);

/// The same step on the game's own puzzle resource, when it is in the tree.
void LoadStageFromGameResource(benchmark::State& state) {
    std::ifstream file(std::string(BOARD_ASSET_DIR) + "/sudoku.xml", std::ios::binary);
    if (!file) {
        state.SkipWithError("no assets/sudoku.xml");
        return;
    }
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const board::Outcome<board::Puzzle> last = board::LoadStagePuzzle(xml, 2, 299);
    if (!last.Ok()) {
        state.SkipWithError(last.Reason().c_str());
        return;
    }
    const std::string saved = SavedBoard(last.Value());
    for (auto _ : state) {
        const board::Outcome<board::Puzzle> puzzle = board::LoadStagePuzzle(xml, 2, 299);
        board::Board loaded(puzzle.Value());
        const board::RestoreResult restored = loaded.Restore(saved);
        benchmark::DoNotOptimize(restored.restored);
    }
    state.counters["document_kB"] = static_cast<double>(xml.size()) / 1024.0;
}
BENCHMARK(LoadStageFromGameResource)->Unit(benchmark::kMillisecond);

/// Parsing the document alone.
void ParseDocument(benchmark::State& state) {
    const std::string& xml = FullDocument();
    for (auto _ : state) {
        board::Outcome<board::PuzzleBook> book = board::PuzzleBook::FromString(xml);
        benchmark::DoNotOptimize(book.Ok());
    }
}
BENCHMARK(ParseDocument)->Unit(benchmark::kMillisecond);

/// Picking the last stage from a document parsed once (what a cached document would cost per stage).
void StageFromParsedDocument(benchmark::State& state) {
    const board::Outcome<board::PuzzleBook> book = board::PuzzleBook::FromString(FullDocument());
    for (auto _ : state) {
        const board::Outcome<board::Puzzle> puzzle = book.Value().Stage(2, 299);
        benchmark::DoNotOptimize(puzzle.Ok());
    }
}
BENCHMARK(StageFromParsedDocument)->Unit(benchmark::kMicrosecond);

/// Building the board and laying the saved board over it.
void BuildAndRestore(benchmark::State& state) {
    const board::Puzzle puzzle = board::LoadStagePuzzle(FullDocument(), 2, 299).Value();
    const std::string saved = SavedBoard(puzzle);
    for (auto _ : state) {
        board::Board loaded(puzzle);
        const board::RestoreResult restored = loaded.Restore(saved);
        benchmark::DoNotOptimize(restored.restored);
    }
}
BENCHMARK(BuildAndRestore)->Unit(benchmark::kMicrosecond);

/// One player entry with its save string, the work of a tap on the pad.
void EntryWithSave(benchmark::State& state) {
    const board::Puzzle puzzle = board::LoadStagePuzzle(FullDocument(), 2, 299).Value();
    board::Board played(puzzle);
    int blank = 0;
    while (puzzle.IsGiven(blank))
        ++blank;
    for (auto _ : state) {
        played.TapCell(blank);
        const board::MoveResult result = played.TapNumber(3);
        played.Advance(0.2f);
        benchmark::DoNotOptimize(played.BoardString());
        benchmark::DoNotOptimize(result.acted);
    }
}
BENCHMARK(EntryWithSave)->Unit(benchmark::kMicrosecond);

} // namespace
