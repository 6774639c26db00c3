// puzzlegen: generates the puzzle file from a seed, checks a file, or shows how one puzzle is solved.
#include "game/logic/Generator.h"
#include "game/logic/Grader.h"
#include "tools/puzzlegen/Checker.h"
#include "tools/puzzlegen/PuzzleFile.h"
#include "tools/puzzlegen/PuzzleSet.h"
#include "tools/puzzlegen/Summary.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

using namespace puzzlegen;

namespace {

// Reads the command line and runs one of six modes: checking a file, grading one puzzle, showing a
// position, finding puzzles by technique, counting techniques, or generating the whole file. The
// first three run as soon as their option is met, while the others wait until every option has
// been read, so their settings may come in any order. Each mode returns the exit code: 0 for
// success, 1 when the work itself fell short, and 2 for a bad command line or an unknown
// technique.
constexpr const char* kUsage =
    "usage: puzzlegen --out FILE [--seed N] [--threads N] [--pool N]\n"
    "       puzzlegen --check FILE\n"
    "       puzzlegen --grade PUZZLE   (81 characters, '.' or '0' for a blank)\n"
    "       puzzlegen --position PUZZLE TECHNIQUE   (the position before its first use)\n"
    "       puzzlegen --find TECHNIQUE [--count N] [--seed N] [--level easy|normal|hard|expert]\n"
    "                 (generated puzzles whose grading uses the technique, one a line)\n"
    "       puzzlegen --census N [--seed N] [--level L]   (hardest technique of N generated)\n";

// Faults go to the error stream and end the run with 1. The summary is printed only for a file
// with no faults, so its figures never describe a partly rejected one.
int Check(const std::string& path) {
    GradedStages graded;
    const std::vector<Fault> faults = CheckPuzzleFile(path, 300, &graded);
    for (const Fault& fault : faults)
        std::cerr << path << ": " << fault.Describe() << "\n";
    if (!faults.empty()) {
        std::cerr << path << ": " << faults.size() << " fault(s)\n";
        return 1;
    }
    std::cout << SummariseStages(graded);
    std::cout << path << ": ok\n";
    return 0;
}

// Prints the grader's trace, one step a line, then the totals. Placements are written with "=" and
// eliminations with "-"; rows and columns are shifted to count from 1, so a 7 placed in row 0,
// column 4 reads r1c5=7. A puzzle the grader gets stuck on still shows the steps it managed, but
// returns 1.
int ShowGrade(const std::string& line) {
    std::vector<Step> trace;
    const Values puzzle = FromLine(line);
    const Grade grade = GradePuzzle(puzzle, kHardestTechnique, &trace);
    for (const Step& step : trace) {
        std::cout << TechniqueName(step.technique) << ":";
        for (const CellDigit& p : step.placements) {
            std::cout << " r" << RowOf(p.cell) + 1 << "c" << ColumnOf(p.cell) + 1 << "=" << p.digit;
        }
        for (const CellDigit& e : step.eliminations) {
            std::cout << " r" << RowOf(e.cell) + 1 << "c" << ColumnOf(e.cell) + 1 << "-" << e.digit;
        }
        std::cout << "\n";
    }
    std::cout << (grade.solved ? "solved" : "stuck") << ", givens " << CountGivens(puzzle) << ", hardest "
              << TechniqueName(grade.hardest) << " x" << grade.HardestUses() << ", rating " << grade.score << "\n";
    return grade.solved ? 0 : 1;
}

// Prints the grader's position just before it first uses `name` on the puzzle: the digits (81 characters) and,
// on a second line, the candidates of every cell (81 comma-separated digit lists, "-" for none). Used to set up
// boards for screenshots of the Explain panel.
int ShowPosition(const std::string& line, const std::string& name) {
    const auto technique = TechniqueFromName(name);
    if (!technique) {
        std::cerr << "puzzlegen: unknown technique " << name << "\n";
        return 2;
    }
    std::vector<Step> trace;
    const Values puzzle = FromLine(line);
    // Only the trace is wanted here. It is replayed below on a fresh board built from the same
    // givens.
    GradePuzzle(puzzle, kHardestTechnique, &trace);
    CandidateBoard board = CandidateBoard::FromPuzzle(puzzle);
    for (const Step& step : trace) {
        // Tested before the step is applied, so the board printed still has the technique's work
        // ahead of it.
        if (step.technique == *technique) {
            std::cout << ToLine(board.Digits()) << "\n";
            for (int cell = 0; cell < kCellCount; ++cell) {
                std::string digits;
                for (int digit = 1; digit <= 9; ++digit) {
                    if (board.Has(cell, digit)) digits += static_cast<char>('0' + digit);
                }
                // The "-" keeps a field for a cell without candidates, so a field's place in the
                // list still tells its cell.
                std::cout << (cell > 0 ? "," : "") << (digits.empty() ? "-" : digits);
            }
            std::cout << "\n";
            return 0;
        }
        ApplyStep(board, step);
    }
    std::cerr << "puzzlegen: the grader never uses " << name << " on this puzzle\n";
    return 1;
}

// Generated puzzles of a level whose grading uses `name`, printed as lines, until `count` are found.
int Find(const std::string& name, int count, std::uint64_t seed, Difficulty level) {
    const auto technique = TechniqueFromName(name);
    if (!technique) {
        std::cerr << "puzzlegen: unknown technique " << name << "\n";
        return 2;
    }
    int found = 0;
    // The attempt limit ends the search for a technique that rarely or never turns up; finding
    // fewer than `count` then returns 1. Seeds come from the attempt index, so the same seed and
    // level repeat the same search.
    for (long attempt = 0; found < count && attempt < 2000000; ++attempt) {
        const auto made = GenerateCandidate(AttemptSeed(seed, level, attempt), level);
        if (!made || made->grade.uses[static_cast<int>(*technique)] == 0) continue;
        // Flushed at once so that each find shows during a long search.
        std::cout << ToLine(made->puzzle) << "\n" << std::flush;
        ++found;
    }
    return found == count ? 0 : 1;
}

// How often each technique is the hardest one among `count` generated puzzles of a level.
int Census(int count, std::uint64_t seed, Difficulty level) {
    std::array<int, kTechniqueCount> hardest{};
    std::array<int, kTechniqueCount> used{};
    int made = 0;
    // Counts puzzles made, not attempts: an attempt that yields nothing is passed over and the
    // loop goes on.
    for (long attempt = 0; made < count; ++attempt) {
        const auto puzzle = GenerateCandidate(AttemptSeed(seed, level, attempt), level);
        if (!puzzle) continue;
        ++made;
        ++hardest[static_cast<int>(puzzle->grade.hardest)];
        // Adds one per puzzle however often it uses the technique, so five uses in one puzzle
        // count once.
        for (int t = 0; t < kTechniqueCount; ++t)
            used[t] += puzzle->grade.uses[t] > 0 ? 1 : 0;
    }
    for (Technique technique : AllTechniques()) {
        const int t = static_cast<int>(technique);
        if (used[t] > 0)
            std::cout << TechniqueName(technique) << ": hardest " << hardest[t] << ", used " << used[t] << "\n";
    }
    return 0;
}

int Generate(const GenerationOptions& options, const std::string& out) {
    const auto start = std::chrono::steady_clock::now();
    GenerationReport report;
    const PuzzleSet set = GeneratePuzzleSet(options, &report);
    // Taken before the file is written, so the time reported covers generation alone.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WritePuzzleFile(out, set)) {
        std::cerr << "puzzlegen: cannot write " << out << "\n";
        return 1;
    }
    for (Difficulty difficulty : kStageDifficulties) {
        const int d = static_cast<int>(difficulty);
        // The accepted count is the pool before stages are chosen, with repeated puzzles already
        // left out, so it can be well above the number of stages written.
        std::cout << DifficultyName(difficulty) << ": " << report.accepted[d] << " of " << report.attempts[d]
                  << " attempts fit the band\n";
    }
    std::printf("seed %llu: wrote %s in %.1f s\n", static_cast<unsigned long long>(options.seed), out.c_str(), seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    GenerationOptions options;
    std::string out;
    std::string find;
    int count = 1;
    int census = 0;
    // Used by --find and --census only; generating a file covers the stage difficulties whatever
    // the level.
    Difficulty level = Difficulty::Expert;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--check" && hasValue) return Check(argv[++i]);
            if (arg == "--grade" && hasValue) return ShowGrade(argv[++i]);
            // Needs two values, so it checks two places ahead instead of using `hasValue`.
            if (arg == "--position" && i + 2 < argc) return ShowPosition(argv[i + 1], argv[i + 2]);
            if (arg == "--find" && hasValue) {
                find = argv[++i];
            } else if (arg == "--census" && hasValue) {
                // Zero means no census was asked for, so the value is raised to at least 1:
                // "--census 0" still runs one.
                census = std::max(1, std::stoi(argv[++i]));
            } else if (arg == "--count" && hasValue) {
                count = std::max(1, std::stoi(argv[++i]));
            } else if (arg == "--level" && hasValue) {
                const std::string name = argv[++i];
                bool known = false;
                for (Difficulty difficulty : kAllDifficulties) {
                    if (DifficultyName(difficulty) == name) {
                        level = difficulty;
                        known = true;
                    }
                }
                // Thrown to share the handler below with numbers that fail to parse.
                if (!known) throw std::invalid_argument(name);
            } else if (arg == "--out" && hasValue) {
                out = argv[++i];
            } else if (arg == "--seed" && hasValue) {
                options.seed = std::stoull(argv[++i]);
            } else if (arg == "--threads" && hasValue) {
                // Zero or less lets GeneratePuzzleSet use the hardware's thread count.
                options.threads = std::stoi(argv[++i]);
            } else if (arg == "--pool" && hasValue) {
                // A factor of 0 would gather no candidates, and SelectStages returns no stages
                // from a pool smaller than the stage count.
                options.poolFactor = std::max(1, std::stoi(argv[++i]));
            } else {
                // Also reached by a known option whose value is missing.
                std::cerr << kUsage;
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "puzzlegen: bad value for " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // With several modes given, --find wins over --census, and both win over --out.
    if (!find.empty()) return Find(find, count, options.seed, level);
    if (census > 0) return Census(census, options.seed, level);
    if (out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    return Generate(options, out);
}
