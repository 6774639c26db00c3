// Checks each stage on its own (entries, solution, uniqueness, shape, band) and then the file as a whole.
#include "tools/puzzlegen/Checker.h"

#include "game/logic/Bands.h"
#include "game/logic/ExactSolver.h"
#include "game/logic/Grader.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <fstream>
#include <map>
#include <pugixml.hpp>

namespace puzzlegen {

namespace {

// What is wrong with the stored solution (givens stand for their own digit), or "" when it is a valid full grid.
std::string SolutionProblem(const StoredPuzzle& stored) {
    // No check for missing digits is needed: nine cells holding digits 1 to 9 without a repeat
    // must hold each digit once. DecodeProblem has already limited the entries to that range.
    for (int u = 0; u < kUnitCount; ++u) {
        DigitMask seen = 0;
        for (int cell : Units()[u]) {
            const DigitMask bit = MaskOf(stored.solution[cell]);
            if (seen & bit) {
                const char* kinds[] = {"row", "column", "box"};
                // This relies on Units() listing the nine rows first, then the columns, then the
                // boxes. For example, u = 13 gives kinds[1] and 13 % 9 + 1 = 5, so the text says
                // "column 5".
                return "digit " + std::to_string(stored.solution[cell]) + " appears twice in " + kinds[u / 9] + " " +
                       std::to_string(u % 9 + 1) + " of the stored solution";
            }
            seen |= bit;
        }
    }
    return "";
}

// Adds every fault it finds to `faults`, so one stage can be reported several times, for example
// for an empty box and for missing symmetry. Only a stage with exactly one solution goes on to
// grading.
void CheckStage(const StoredPuzzle& stored, Difficulty difficulty, const std::string& where, int stage,
                std::vector<Fault>& faults, GradedStages* graded) {
    auto fault = [&](FaultReason reason, std::string detail) {
        faults.push_back({where, stage, reason, std::move(detail)});
    };
    if (std::string problem = SolutionProblem(stored); !problem.empty()) {
        fault(FaultReason::InconsistentSolution, problem);
    }
    // A limit of 2 is enough to tell none, one and several apart without searching for the rest.
    // The stored solution contains the givens, so when it is a valid grid and the count is 1, it
    // is that one solution and needs no separate comparison.
    const int solutions = CountSolutions(stored.puzzle, 2);
    if (solutions == 0) fault(FaultReason::NoSolution, "the givens admit no solution");
    if (solutions > 1) fault(FaultReason::MultipleSolutions, "the givens admit more than one solution");
    if (!HasNoEmptyBox(stored.puzzle)) fault(FaultReason::EmptyBox, "a box has no given");
    if (!IsSymmetric(stored.puzzle)) fault(FaultReason::NotSymmetric, "the givens are not symmetric under rotation");
    // Grading and the band test apply to a puzzle with a single answer, so a stage with none or
    // several gets no band fault and no entry in `graded`.
    if (solutions != 1) return;
    const Grade grade = GradePuzzle(stored.puzzle);
    const int givens = CountGivens(stored.puzzle);
    if (auto mismatch = BandMismatch(difficulty, givens, grade)) fault(FaultReason::OutOfBand, *mismatch);
    // A stage outside its band is still recorded. Stages that were skipped leave no gap, so a
    // position in this list need not match the stage number.
    if (graded != nullptr) (*graded)[static_cast<int>(difficulty)].push_back({givens, grade});
}

} // namespace

std::string_view FaultReasonName(FaultReason reason) {
    switch (reason) {
    case FaultReason::UnreadableFile:
        return "unreadable file";
    case FaultReason::NotXml:
        return "not XML";
    case FaultReason::MissingRoot:
        return "missing root";
    case FaultReason::MissingDifficulty:
        return "missing difficulty";
    case FaultReason::WrongStageCount:
        return "wrong stage count";
    case FaultReason::MissingProblem:
        return "missing problem";
    case FaultReason::BadEntries:
        return "bad entries";
    case FaultReason::InconsistentSolution:
        return "inconsistent solution";
    case FaultReason::NoSolution:
        return "no solution";
    case FaultReason::MultipleSolutions:
        return "multiple solutions";
    case FaultReason::EmptyBox:
        return "empty box";
    case FaultReason::NotSymmetric:
        return "not symmetric";
    case FaultReason::OutOfBand:
        return "out of band";
    case FaultReason::Duplicate:
        return "duplicate";
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

// An empty difficulty prints as "file" and stage 0 is left out, so a count fault reads "easy:
// wrong stage count: has 299 stages, expected 300".
std::string Fault::Describe() const {
    std::string place = difficulty.empty() ? "file" : difficulty;
    if (stage > 0) place += " stage " + std::to_string(stage);
    return place + ": " + std::string(FaultReasonName(reason)) + ": " + detail;
}

// Faults of the whole file return at once, since nothing below them can be examined. From there on
// faults accumulate, so one run reports the problems of all difficulties.
std::vector<Fault> CheckPuzzleFile(const std::string& path, int stages, GradedStages* graded) {
    std::vector<Fault> faults;
    // Opening the file first keeps an unreadable path apart from malformed XML, which the parser
    // would otherwise report through the same failed result.
    if (!std::ifstream(path).good()) return {{"", 0, FaultReason::UnreadableFile, "cannot open " + path}};
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(path.c_str()); !parsed) {
        return {{"", 0, FaultReason::NotXml, std::string(parsed.description())}};
    }
    const pugi::xml_node root = document.child("data");
    if (!root) return {{"", 0, FaultReason::MissingRoot, "no <data> element"}};

    // Declared outside the loop so that a puzzle repeated in another difficulty is found too.
    std::map<std::string, std::string> firstPlace; // givens -> first stage holding them
    for (Difficulty difficulty : kStageDifficulties) {
        const std::string name(DifficultyName(difficulty));
        const pugi::xml_node level = root.child(name.c_str());
        if (!level) {
            faults.push_back({name, 0, FaultReason::MissingDifficulty, "no <" + name + "> element under <data>"});
            continue;
        }
        int stage = 0;
        for (pugi::xml_node node : level.children("sudoku_problem")) {
            // Counted before any check, so a rejected stage still takes its number: if the second
            // has no problem attribute, the next one is still stage 3 and the total stays right.
            ++stage;
            const pugi::xml_attribute problem = node.attribute("problem");
            if (!problem) {
                faults.push_back({name, stage, FaultReason::MissingProblem, "no problem attribute"});
                continue;
            }
            const DecodedProblem decoded = DecodeProblem(problem.as_string());
            if (!decoded.stored) {
                faults.push_back({name, stage, FaultReason::BadEntries, decoded.error});
                continue;
            }
            CheckStage(*decoded.stored, difficulty, name, stage, faults, graded);
            const std::string place = name + " stage " + std::to_string(stage);
            // emplace keeps an existing entry, so later copies all point to the first. With the
            // same givens at easy 4, hard 7 and hard 9, both hard stages report "same givens as
            // easy stage 4".
            const auto [it, fresh] = firstPlace.emplace(ToLine(decoded.stored->puzzle), place);
            if (!fresh) faults.push_back({name, stage, FaultReason::Duplicate, "same givens as " + it->second});
        }
        // After the loop `stage` holds the number of elements seen, including those that failed to
        // decode.
        if (stage != stages) {
            faults.push_back({name, 0, FaultReason::WrongStageCount,
                              "has " + std::to_string(stage) + " stages, expected " + std::to_string(stages)});
        }
    }
    return faults;
}

} // namespace puzzlegen
