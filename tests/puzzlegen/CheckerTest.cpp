// The file check: the shipped file passes, and hand-spoiled copies of it fail with the right reason and place.
#include "tools/puzzlegen/Checker.h"
#include "tools/puzzlegen/PuzzleFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace logic;
using namespace puzzlegen;

namespace {

// A file name of this process alone: test processes of several builds may run side by side.
std::string TempPath(const std::string& name) {
    const std::string unique = "puzzlegen-" + std::to_string(getpid()) + "-" + name;
    return (std::filesystem::path(testing::TempDir()) / unique).string();
}

// Binary mode keeps the bytes as they are on disk. A path that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stages count from 1, by position among the sudoku_problem children. The node is a handle into
// the document, so editing it changes the document that is saved later. Past the last stage a null
// node comes back, on which pugixml edits do nothing.
pugi::xml_node Stage(pugi::xml_document& document, const char* difficulty, int stage) {
    int index = 0;
    for (pugi::xml_node node : document.child("data").child(difficulty).children("sudoku_problem")) {
        if (++index == stage) return node;
    }
    return {};
}

// Splits at commas and keeps every entry as text, spaces and signs included, so a case can put in
// something that is not a number. A missing or empty attribute gives an empty list.
std::vector<std::string> Entries(pugi::xml_node node) {
    std::vector<std::string> entries;
    std::stringstream stream(node.attribute("problem").as_string());
    for (std::string entry; std::getline(stream, entry, ',');)
        entries.push_back(entry);
    return entries;
}

// Inverse of Entries: joins with commas and writes the attribute back. Entries works on a copy, so
// an edit has no effect on the document until this is called. The attribute must already exist,
// since set_value on a null one changes nothing.
void SetEntries(pugi::xml_node node, const std::vector<std::string>& entries) {
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i)
        joined += (i ? "," : "") + entries[i];
    node.attribute("problem").set_value(joined.c_str());
}

// Turns a stage into one with exactly two solutions: four blanks on a rectangle whose digits can trade places
// (two rows of one band, two columns of different boxes, digits a b / b a), every other cell a given.
// Returns false when the stage's solution has no such rectangle.
bool MakeTwoSolutions(pugi::xml_node node) {
    // The decoded puzzle is dereferenced without a test, so the node must still hold a well-formed
    // problem when this is called.
    const StoredPuzzle stored = *DecodeProblem(node.attribute("problem").as_string()).stored;
    const Values& s = stored.solution;
    for (int r1 = 0; r1 < 9; ++r1) {
        // Keeps both rows in one band: r1 = 3 pairs with 4 and 5, while r1 = 5 pairs with nothing
        // because 6 / 3 differs from 5 / 3.
        for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // With columns in different boxes, each of the two boxes holds one a and one b
                    // of the rectangle. Trading them therefore leaves the digits of every row,
                    // column and box unchanged. For example 1 4 above 4 1 can become 4 1 above 1
                    // 4.
                    if (c1 / 3 == c2 / 3 || s[CellAt(r1, c1)] != s[CellAt(r2, c2)] ||
                        s[CellAt(r1, c2)] != s[CellAt(r2, c1)]) {
                        continue;
                    }
                    std::vector<std::string> entries;
                    for (int cell = 0; cell < kCellCount; ++cell) {
                        // Only these four corners become blanks, which leaves 77 givens. Each
                        // corner can take just a or b, and choosing one fixes the other three,
                        // hence exactly two solutions.
                        const bool blank = cell == CellAt(r1, c1) || cell == CellAt(r1, c2) || cell == CellAt(r2, c1) ||
                                           cell == CellAt(r2, c2);
                        // The sign carries the blank: a given 7 is written "7", and a blank whose
                        // solution is 7 is written "-7".
                        entries.push_back(std::to_string(blank ? -s[cell] : s[cell]));
                    }
                    SetEntries(node, entries);
                    return true;
                }
            }
        }
    }
    return false;
}

// Where a fault is expected and why. Stages count from 1, as in Stage(); stage 0 stands for a
// fault of the whole difficulty, such as a wrong stage count.
struct Place {
    std::string difficulty;
    int stage = 0;
    FaultReason reason = FaultReason::BadEntries;
};

// One way to break the file. When spoil is set it edits the parsed shipped file and rawText is
// ignored; when it is null, rawText becomes the whole file.
struct SpoilCase {
    std::string name;
    // Spoils the parsed shipped file; returns the faults expected (at least these, and nowhere else).
    std::function<std::vector<Place>(pugi::xml_document&)> spoil;
    // For cases that are not XML edits: the whole text of the file.
    std::string rawText;
};

// The names serve as test name suffixes and as parts of temporary file names, so they must be
// unique and use only letters, digits and underscores. CaseNamed also looks cases up by these
// names.
std::vector<SpoilCase> Cases() {
    return {
        {"two_solutions",
         [](pugi::xml_document& d) {
             // Returns at the first stage that has a rectangle, so just one stage is altered and
             // the expected place carries its number.
             for (int stage = 12; stage <= 300; ++stage) {
                 if (MakeTwoSolutions(Stage(d, "hard", stage))) {
                     return std::vector<Place>{{"hard", stage, FaultReason::MultipleSolutions}};
                 }
             }
             ADD_FAILURE() << "no stage with a swappable rectangle";
             return std::vector<Place>{};
         },
         ""},
        {"inconsistent_negative_entry",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "normal", 7));
             for (auto& entry : entries) {
                 if (entry[0] == '-') {
                     // Moves the first blank's digit on to the next one, wrapping at nine: "-5"
                     // gives 5 % 9 + 1 = 6, so "-6", and "-9" gives "-1". The result always
                     // differs from the old digit yet stays within 1 to 9, so the entry is well
                     // formed and only the solution is wrong.
                     entry = std::to_string(-(std::stoi(entry.substr(1)) % 9 + 1));
                     break;
                 }
             }
             SetEntries(Stage(d, "normal", 7), entries);
             return std::vector<Place>{{"normal", 7, FaultReason::InconsistentSolution}};
         },
         ""},
        {"eighty_entries",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "easy", 3));
             entries.pop_back();
             SetEntries(Stage(d, "easy", 3), entries);
             return std::vector<Place>{{"easy", 3, FaultReason::BadEntries}};
         },
         ""},
        {"eighty_two_entries",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "easy", 4));
             entries.push_back("5");
             SetEntries(Stage(d, "easy", 4), entries);
             return std::vector<Place>{{"easy", 4, FaultReason::BadEntries}};
         },
         ""},
        {"a_word",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "hard", 300));
             entries[4] = "five";
             SetEntries(Stage(d, "hard", 300), entries);
             return std::vector<Place>{{"hard", 300, FaultReason::BadEntries}};
         },
         ""},
        {"zero_entry",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "hard", 2));
             // Zero parses as an integer but is neither a given nor a blank, as both need a digit
             // from 1 to 9.
             entries[40] = "0";
             SetEntries(Stage(d, "hard", 2), entries);
             return std::vector<Place>{{"hard", 2, FaultReason::BadEntries}};
         },
         ""},
        {"entry_beyond_nine",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "normal", 150));
             // Index 80 is the last cell, so the range has to be checked right to the end of the
             // list, and for negative entries too.
             entries[80] = "-12";
             SetEntries(Stage(d, "normal", 150), entries);
             return std::vector<Place>{{"normal", 150, FaultReason::BadEntries}};
         },
         ""},
        {"missing_difficulty",
         [](pugi::xml_document& d) {
             d.child("data").remove_child("normal");
             return std::vector<Place>{{"normal", 0, FaultReason::MissingDifficulty}};
         },
         ""},
        {"missing_stage",
         [](pugi::xml_document& d) {
             // Removing the last stage keeps the numbers of the other 299. The fault is expected
             // at stage 0 because it concerns the count, not one puzzle.
             d.child("data").child("hard").remove_child(Stage(d, "hard", 300));
             return std::vector<Place>{{"hard", 0, FaultReason::WrongStageCount}};
         },
         ""},
        {"missing_problem_attribute",
         [](pugi::xml_document& d) {
             Stage(d, "easy", 10).remove_attribute("problem");
             return std::vector<Place>{{"easy", 10, FaultReason::MissingProblem}};
         },
         ""},
        {"duplicate_stage",
         [](pugi::xml_document& d) {
             // The later copy is the one to be blamed. A fault at stage 1 would fail the test as
             // unexpected.
             Stage(d, "normal", 2).attribute("problem").set_value(Stage(d, "normal", 1).attribute("problem").value());
             return std::vector<Place>{{"normal", 2, FaultReason::Duplicate}};
         },
         ""},
        {"easy_and_hard_swapped",
         [](pugi::xml_document& d) {
             // A copy is needed: value() points into the document's own memory, which the next
             // line overwrites.
             const std::string easy = Stage(d, "easy", 1).attribute("problem").value();
             Stage(d, "easy", 1).attribute("problem").set_value(Stage(d, "hard", 1).attribute("problem").value());
             Stage(d, "hard", 1).attribute("problem").set_value(easy.c_str());
             return std::vector<Place>{{"easy", 1, FaultReason::OutOfBand}, {"hard", 1, FaultReason::OutOfBand}};
         },
         ""},
        {"one_given_removed",
         [](pugi::xml_document& d) {
             auto entries = Entries(Stage(d, "easy", 20));
             // Blanks the first given in reading order and keeps its digit, so the solution stays
             // intact. Its mirror cell comes later in the grid and is still a given, which breaks
             // the symmetry.
             for (auto& entry : entries) {
                 if (entry[0] != '-') {
                     entry = "-" + entry;
                     break;
                 }
             }
             SetEntries(Stage(d, "easy", 20), entries);
             return std::vector<Place>{{"easy", 20, FaultReason::NotSymmetric}};
         },
         ""},
        {"empty_box",
         [](pugi::xml_document& d) {
             // Box 0 and its mirror box 8 blanked: still symmetric, but two boxes without a given.
             auto entries = Entries(Stage(d, "easy", 30));
             for (int cell = 0; cell < kCellCount; ++cell) {
                 // Cells that are already blank are skipped, as a second minus sign would give
                 // "--5" and turn this into a bad-entries case.
                 if ((BoxOf(cell) == 0 || BoxOf(cell) == 8) && entries[cell][0] != '-')
                     entries[cell] = "-" + entries[cell];
             }
             SetEntries(Stage(d, "easy", 30), entries);
             return std::vector<Place>{{"easy", 30, FaultReason::EmptyBox}};
         },
         ""},
        {"not_xml", nullptr, "this is not a puzzle file"},
        {"wrong_root", nullptr, "<puzzles><easy/></puzzles>"},
    };
}

// Each case parses this text afresh and saves to a temporary path, so cases cannot affect each
// other or the shipped file.
std::string ShippedText() { return ReadText(SUDOKU_PUZZLE_FILE); }

// Writes the case's spoiled file and returns its path and the expected places.
std::pair<std::string, std::vector<Place>> Spoiled(const SpoilCase& c) {
    const std::string path = TempPath(c.name + ".xml");
    std::vector<Place> expected;
    // EXPECT is used here because googletest's ASSERT macros need a function that returns void.
    // The caller has to remove the written file.
    if (c.spoil) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(ShippedText().c_str()));
        expected = c.spoil(document);
        EXPECT_TRUE(document.save_file(path.c_str()));
    } else {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the checker opens it.
        std::ofstream(path, std::ios::binary) << c.rawText;
    }
    return {path, expected};
}

TEST(CheckerTest, ShippedFileHasNoFault) {
    for (const Fault& fault : CheckPuzzleFile(SUDOKU_PUZZLE_FILE))
        ADD_FAILURE() << fault.Describe();
}

TEST(CheckerTest, HandsBackTheGradeOfEveryStageItChecked) {
    // The summary of --check is built from these grades instead of grading the file a second time.
    GradedStages graded;
    EXPECT_TRUE(CheckPuzzleFile(SUDOKU_PUZZLE_FILE, 300, &graded).empty());
    const auto stages = ReadPuzzleFile(SUDOKU_PUZZLE_FILE);
    ASSERT_TRUE(stages.has_value());
    // Relies on both results using the same order: first index the difficulty, second index the
    // stage.
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(graded[level].size(), (*stages)[level].size());
        // Samples indexes 0, 37, 74 and so on up to 296, which is nine of the 300 stages per
        // difficulty, and grades them again for comparison.
        for (std::size_t i = 0; i < graded[level].size(); i += 37) {
            const Grade grade = GradePuzzle((*stages)[level][i].puzzle);
            EXPECT_EQ(graded[level][i].grade.score, grade.score) << level << " " << i;
            EXPECT_EQ(graded[level][i].grade.hardest, grade.hardest) << level << " " << i;
            EXPECT_EQ(graded[level][i].givens, CountGivens((*stages)[level][i].puzzle)) << level << " " << i;
        }
    }
}

TEST(CheckerTest, SpacesAndSignsAroundEntriesAreAccepted) {
    // The game parses entries with ordinary integer syntax, so " 5", "+5" and "-3 " are fine entries.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(ShippedText().c_str()));
    auto entries = Entries(Stage(document, "easy", 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // By index modulo 3 an entry gets a leading space, a trailing space or neither.
        entries[i] = i % 3 == 0 ? " " + entries[i] : i % 3 == 1 ? entries[i] + " " : entries[i];
        // Adds a plus sign only to givens at even indexes that did not get a leading space. A
        // given 5 at index 4 first becomes "5 " and then "+5 ", so a sign and a space also occur
        // together.
        if (entries[i][0] != '-' && entries[i][0] != ' ' && i % 2 == 0) entries[i] = "+" + entries[i];
    }
    SetEntries(Stage(document, "easy", 1), entries);
    const std::string path = TempPath("spaces.xml");
    ASSERT_TRUE(document.save_file(path.c_str()));
    for (const Fault& fault : CheckPuzzleFile(path))
        ADD_FAILURE() << fault.Describe();
    std::filesystem::remove(path);
}

TEST(CheckerTest, MissingFileIsReported) {
    const auto faults = CheckPuzzleFile(TempPath("does-not-exist.xml"));
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].reason, FaultReason::UnreadableFile);
}

// Test names show the case name instead of the bytes of the case.
void PrintTo(const SpoilCase& c, std::ostream* out) { *out << c.name; }

class SpoiledFileTest : public testing::TestWithParam<SpoilCase> {};

// Checks both directions: every expected place must be reported with its reason, and every
// reported fault must lie at an expected place. The reason is free in the second check, since one
// spoiled stage may break several rules at once.
TEST_P(SpoiledFileTest, IsRejectedWithTheRightReasonAndPlace) {
    const auto [path, expected] = Spoiled(GetParam());
    const std::vector<Fault> faults = CheckPuzzleFile(path);
    ASSERT_FALSE(faults.empty());
    for (const Place& place : expected) {
        bool found = false;
        for (const Fault& f : faults) {
            found = found || (f.difficulty == place.difficulty && f.stage == place.stage && f.reason == place.reason);
        }
        EXPECT_TRUE(found) << place.difficulty << " stage " << place.stage << ": " << FaultReasonName(place.reason);
    }
    for (const Fault& f : faults) {
        // No expected places means that the file as a whole is unusable, so its faults must name
        // no difficulty. FileLevelFaultsNameTheirReason checks the reasons of these cases.
        if (expected.empty()) {
            EXPECT_EQ(f.difficulty, "") << f.Describe();
            continue;
        }
        bool listed = false;
        for (const Place& place : expected)
            listed = listed || (f.difficulty == place.difficulty && f.stage == place.stage);
        EXPECT_TRUE(listed) << "unexpected " << f.Describe();
    }
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiledFileTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<SpoilCase>& info) { return info.param.name; });

// An unknown name gives a default case with an empty name and no text, for which Spoiled would
// write an empty file.
SpoilCase CaseNamed(const std::string& name) {
    for (const SpoilCase& c : Cases()) {
        if (c.name == name) return c;
    }
    return {};
}

TEST(CheckerTest, FileLevelFaultsNameTheirReason) {
    const std::pair<const char*, FaultReason> cases[] = {{"not_xml", FaultReason::NotXml},
                                                         {"wrong_root", FaultReason::MissingRoot}};
    for (const auto& [name, reason] : cases) {
        const std::string path = Spoiled(CaseNamed(name)).first;
        // at(0) throws on an empty list, so a file that passes by mistake shows up as a failed
        // test and not as undefined behaviour.
        EXPECT_EQ(CheckPuzzleFile(path).at(0).reason, reason) << name;
        std::filesystem::remove(path);
    }
}

// Outcome of one run of the command-line tool: its exit status, or -1 when it did not exit
// normally, and what it wrote to standard error.
struct ToolRun {
    int status = -1;
    std::string errors;
};

// Runs the tool through the shell, drops standard output and catches standard error in a temporary
// file. The paths stand in single quotes, so they may hold spaces but no single quote.
ToolRun RunCheckTool(const std::string& file) {
    const std::string errors = TempPath(std::filesystem::path(file).filename().string() + ".errors");
    const std::string command =
        std::string("'") + PUZZLEGEN_TOOL + "' --check '" + file + "' >/dev/null 2>'" + errors + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux exit code 3 arrives as 768,
    // and WEXITSTATUS turns it back into 3. The errors are read here, before the next line deletes
    // their file.
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(errors)};
    std::filesystem::remove(errors);
    return run;
}

// Spoils two stages in different difficulties, so the test passes only if the tool goes on after
// the first fault and reports both.
TEST(CheckToolTest, ExitsNonZeroNamingEveryFault) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(ShippedText().c_str()));
    auto entries = Entries(Stage(document, "easy", 3));
    entries.pop_back();
    SetEntries(Stage(document, "easy", 3), entries);
    entries = Entries(Stage(document, "hard", 300));
    entries[4] = "five";
    SetEntries(Stage(document, "hard", 300), entries);
    const std::string path = TempPath("tool.xml");
    ASSERT_TRUE(document.save_file(path.c_str()));

    const ToolRun run = RunCheckTool(path);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("easy stage 3: bad entries: has 80 entries, expected 81"), std::string::npos)
        << run.errors;
    // Places in messages count from 1: index 4 is entry 5, in row 4 / 9 + 1 = 1 and column 4 % 9 +
    // 1 = 5.
    EXPECT_NE(run.errors.find("hard stage 300: bad entries: entry 5 (row 1, column 5) \"five\" is not an integer"),
              std::string::npos)
        << run.errors;
    std::filesystem::remove(path);
}

TEST(CheckToolTest, ExitsZeroOnTheShippedFile) { EXPECT_EQ(RunCheckTool(SUDOKU_PUZZLE_FILE).status, 0); }

} // namespace
