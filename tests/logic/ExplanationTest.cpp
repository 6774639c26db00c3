// The explanation of the next step: one case per technique the grader knows (named, with its cells and effect,
// in every language), wrong digits first, and notes the player has or lacks.
#include "game/ingame/explain/ExplanationText.h"
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#include "tests/logic/LogicTestSupport.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace logictest;
using ingame::explain::CellName;
using ingame::explain::DescribeExplanation;
using ingame::explain::TechniqueNameId;

// A board on which the technique is the next step: the grader's position before its first use in the puzzle.
struct TechniqueCase {
    // The technique to look for on the grader's path. The puzzle need not open with it, because
    // BeforeFirstUse plays the earlier steps first.
    Technique technique = Technique::NakedSingle;
    // 81 characters, row by row from r1c1, with a dot for an empty cell.
    std::string puzzle;
    // The expected result in the notation of Effect: r1c3=4 places a 4 in row 1, column 3, and
    // r4c7-9 takes the 9 out of r4c7. It is compared as one string, so the order of the entries
    // counts.
    std::string effect;
};

// Later tests pick rows by index: 0 for the naked single, 1 for the hidden single and 2 for the
// pointing. New rows therefore belong after these three. Each technique may appear only once,
// since its name also becomes the name of the test instance, which has to be unique.
const TechniqueCase kCases[] = {
    // Shipped stages: easy 1, easy 83, normal 1, 21, 36, 64, hard 1, 2, 9, 20, 47, 149, 217, 298.
    {Technique::NakedSingle, "92.3.6.5183.2.19..76.5.9.4.3.87.4..2.5..1..9.4..6.23.5.7.9.8.64..34.5.2964.1.7.38",
     "r1c3=4"},
    {Technique::HiddenSingle, "7.8..3.5.1.5748.9.6341.927..5....93.98..3..15.13....8..418.6529.6.9153.7.7.3..8.1",
     "r4c6=1"},
    {Technique::Pointing, "...5.8.3182...3.5...1.9..86.7..3..1.6..4.5..2.1..7..4.14..8.5...9.2...6475.3.9...",
     "r4c7-9 r5c7-9 r6c7-9"},
    {Technique::Claiming, "..9...46.74...3189.....93...2.7...3.1.......7.8...5.9...85.....5968...13.12...8..",
     "r1c5-2 r1c6-2 r3c4-2 r3c5-2"},
    {Technique::NakedPair, "2..6...847.9.23.6....9..7.28....2...............4....61.5..8....7.23.1.843...1..7",
     "r5c4-3 r5c5-5 r5c7-3"},
    {Technique::HiddenPair, "3.79...6.....2...59..456.....5..9642.3.....1.4691..8.....298..15...1.....9...34.8",
     "r2c3-1 r2c3-8 r7c3-3"},
    {Technique::NakedTriple, "28..5.....95..68.4...8.4.....13...9..3.....4..5...13.....6.7...3.24..91.....9..86",
     "r3c7-1"},
    {Technique::XWing, ".2.1...9...7...4....67...186.4..925.....4.....716..9.346...21....9...5...5...1.6.",
     "r2c1-3 r8c1-3 r8c5-3 r8c8-3"},
    {Technique::HiddenTriple, "9......3......2......563..1.38.7.9...4.6.5.8...7.9.26.8..724......3......5......6",
     "r1c3-4 r1c3-6 r2c1-4 r2c1-7 r2c3-4 r2c3-6"},
    {Technique::XYWing, "2.79..384.6..5...1..1..3....8.1........235........4.1....6..5..8...2..9.672..94.8",
     "r4c9-3 r6c3-3"},
    {Technique::XYZWing, "......589...8.7.....91....21.7..2.5.29..4..18.5.7..3.44....18.....4.6...936......", "r7c2-7"},
    {Technique::Swordfish, "6.5.....8...1.79...9..6.....23..4.9.4..5.9..1.7.3..65.....2..8...98.1...3.....1.2",
     "r1c4-4 r1c8-4 r8c8-4 r9c3-4 r9c4-4 r9c8-4"},
    {Technique::NakedQuad, "..........984...6.3658..7...5...8..6..65.71..7..2...5...4..1293.2...368..........",
     "r1c4-1 r1c5-1 r1c9-1"},
    {Technique::Jellyfish, ".2..98.1.......58.6....1.....7..4.5.8.......3.5.7..8.....5....2.62.......1.87..3.",
     "r5c7-9 r5c8-9 r6c1-9 r6c8-9"},
    // Generated with puzzlegen --find (tools/find-technique-boards.sh): Hard for the single-digit patterns and the
    // W-wing, Expert for the rest.
    {Technique::Skyscraper, "7..4....15..6......18.3.6...3....4.8...5.4...6.2....1...6.7.58......8..93....5..6",
     "r1c3-9"},
    {Technique::TwoStringKite, ".6.57..........6....98.3.2..7.3..86...4.8.9...51..7.4..9.2.57....7..........48.1.",
     "r2c8-3"},
    {Technique::EmptyRectangle, "5.....8....286...1..8..4....9.5.7...1.3...7.9...9.1.8....4..1..7...864....6.....2",
     "r9c6-3"},
    {Technique::WWing, "2....18.7.3..5..6...9.8..2....5...96..3...7..96...7....2..9.6...8..4..1.4.13....5",
     "r1c5-6 r3c1-6"},
    {Technique::UniqueRectangle1, "6....8.523....6......9...8...3.2..4.5..4.1..3.1..6.2...6...9......7....975.6....4",
     "r2c2-4 r2c2-9"},
    {Technique::UniqueRectangle2, "5..3..7....8654......7.9..66.2..7.9...5...4...3.9..5.88..4.3......8261....3..5..9",
     "r8c2-9"},
    {Technique::BugPlusOne, "..345......71...5.85...2....1..4.7...4.8.5.2...9.6..3....5...19.9...38......162..",
     "r8c1=4"},
    {Technique::FinnedXWing, "...4..3.....583..1.3...7.2..4..3.2.7.........8.9.1..4..2.7...3.1..352.....5..9...",
     "r5c7-5 r5c9-5"},
    {Technique::SimpleColouring, "...1..679.8....35...6..5..29.26........3.9........87.35..2..9...23....6.691..7...",
     "r5c2-4"},
    {Technique::FinnedSwordfish, "3...6.5.....3...2..6...19...1..546.3..5...2..2.867..9...64...1..8...6.....4.3...9",
     "r8c1-7 r9c1-7"},
    {Technique::XChain, "...1..679.8....35...6..5..29.26........3.9........87.35..2..9...23....6.691..7...", "r8c5-4"},
    {Technique::XYChain, "...4..3.....583..1.3...7.2..4..3.2.7.........8.9.1..4..2.7...3.1..352.....5..9...", "r1c1-6"},
    // Easy 1 again: its first full house.
    {Technique::FullHouse, "92.3.6.5183.2.19..76.5.9.4.3.87.4..2.5..1..9.4..6.23.5.7.9.8.64..34.5.2964.1.7.38",
     "r5c4=8"},
};

// The shipped text table, parsed once.
const game::TextDataResource& Table() {
    static const game::TextDataResource table = [] {
        // Binary mode hands the bytes to Parse as they are stored, without newline translation on
        // Windows.
        std::ifstream in(std::string(SUDOKU_ASSET_DIR) + "/text/TextDataResource.tsv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = game::TextDataResource::Parse(text.str());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda has to
        // return a table. On a failed parse the failure is recorded and an empty table is
        // returned.
        EXPECT_TRUE(parsed.has_value());
        return parsed ? *parsed : game::TextDataResource{};
    }();
    return table;
}

// Looks texts up in one language; a missing row gives a marker the checks catch.
ingame::explain::TextLookup LookupIn(game::Language language) {
    // The language is captured by value, so the returned lookup stays valid after this function
    // ends. The table it reads is static and lives until the program exits.
    return [language](std::string_view id) -> std::string {
        const game::TextDataSet* set = Table().Find(id);
        // The marker opens with '<', which is one of the characters ExpectTextsInEveryLanguage
        // searches for.
        return set ? set->textData.In(language) : "<missing " + std::string(id) + ">";
    };
}

// The sentences in every language: named after the technique, stage one without cells, the reveal with them.
void ExpectTextsInEveryLanguage(const Explanation& e, const std::string& titleId) {
    // Static so that the expression is compiled once, not again for each explanation checked. It
    // matches the capital form used in the texts, such as R1C3, and not the lower-case r1c3 of
    // Effect.
    static const std::regex cellName("R[1-9]C[1-9]");
    for (game::Language language : game::AllLanguages) {
        const std::string where(game::LanguageColumn(language));
        const auto texts = DescribeExplanation(e, LookupIn(language));
        // The expected title is read straight from the table, so titleId has to name an existing
        // row.
        EXPECT_EQ(texts.title, Table().Find(titleId)->textData.In(language)) << where;
        for (const std::string* text : {&texts.title, &texts.look, &texts.reveal}) {
            EXPECT_FALSE(text->empty()) << where;
            // A brace left in a text means a placeholder was not filled in, and '<' means LookupIn
            // did not find the row.
            EXPECT_EQ(text->find_first_of("{}<"), std::string::npos) << where << ": " << *text;
        }
        // The look text is the first hint and may only say where to search. Cell names are kept
        // for the reveal, which the loops below check.
        EXPECT_FALSE(std::regex_search(texts.look, cellName)) << where << " gives a cell away: " << texts.look;
        for (const CellDigit& cd : e.placements) {
            EXPECT_NE(texts.reveal.find(CellName(cd.cell)), std::string::npos) << where << ": " << texts.reveal;
            EXPECT_NE(texts.reveal.find(std::to_string(cd.digit)), std::string::npos) << where;
        }
        for (const CellDigit& cd : e.removals) {
            EXPECT_NE(texts.reveal.find(CellName(cd.cell)), std::string::npos) << where << ": " << texts.reveal;
            EXPECT_NE(texts.reveal.find(std::to_string(cd.digit)), std::string::npos) << where;
        }
    }
}

// Every cell of the pattern lies in one of the units the reveal highlights.
void ExpectPatternInUnits(const Explanation& e) {
    // Without this an empty pattern would pass, as the loop would have nothing to check. The
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(e.cells.empty());
    for (int cell : e.cells) {
        bool inUnit = false;
        // The units are indexes into Units(), which lists the member cells of each. One unit
        // containing the cell is enough; the pattern as a whole may be spread over several.
        for (int unit : e.units) {
            for (int member : Units()[unit])
                inUnit = inUnit || member == cell;
        }
        EXPECT_TRUE(inUnit) << CellName(cell);
    }
}

// GoogleTest finds this overload through the argument's type and uses it to print the parameter,
// so a failure shows the technique's name.
void PrintTo(const TechniqueCase& c, std::ostream* out) { *out << TechniqueName(c.technique); }

class ExplanationCaseTest : public testing::TestWithParam<TechniqueCase> {};

TEST_P(ExplanationCaseTest, NamesTheTechniqueItsCellsAndItsEffect) {
    const TechniqueCase& c = GetParam();
    // No position comes back if the grader cannot solve the puzzle or solves it without this
    // technique. A change in the grader's order of steps can therefore fail a row here before
    // anything is explained.
    const auto position = BeforeFirstUse(FromLine(c.puzzle), c.technique);
    ASSERT_TRUE(position.has_value());
    // The explainer gets only the board, not the grader's step, and has to arrive at the same step
    // by itself. The comparisons below hold its technique, cells and units against that step, and
    // its effect against the table.
    const Explanation e = ExplainNextStep(position->board);
    ExpectSound(position->board, e);
    EXPECT_EQ(e.technique, c.technique);
    EXPECT_EQ(Effect(e.placements, e.removals), c.effect);
    EXPECT_EQ(e.cells, position->step.cells);
    EXPECT_EQ(e.units, position->step.units);
    ExpectPatternInUnits(e);
    ExpectTextsInEveryLanguage(e, TechniqueNameId(c.technique));
}

INSTANTIATE_TEST_SUITE_P(Techniques, ExplanationCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TechniqueCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in the name
                             // of an instance, so any other character of the display name is
                             // replaced.
                             std::string name(TechniqueName(info.param.technique));
                             // The cast below is needed because std::isalnum is undefined for
                             // negative values, which a plain char can hold.
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(ExplanationTest, EveryTechniqueHasACase) {
    // The hidden quad never comes first on a shipped or generated board; it has its own hand-built case below.
    for (Technique technique : AllTechniques()) {
        if (technique == Technique::HiddenQuad) continue;
        bool found = false;
        for (const TechniqueCase& c : kCases)
            found = found || c.technique == technique;
        EXPECT_TRUE(found) << TechniqueName(technique);
    }
}

TEST(ExplanationTest, HiddenQuadOnAHandBuiltPosition) {
    // Row 1: digits 1-4 can only go in columns 1, 3, 5 and 7; the other digits leave those four cells.
    CandidateBoard candidates;
    // Columns count from 0 here, so these are columns 2, 4, 6, 8 and 9 of row 1. The mask 0xF
    // stands for the digits 1 to 4; taking it away leaves 5 to 9 in these cells.
    for (int column : {1, 3, 5, 7, 8})
        candidates.Restrict(CellAt(0, column), static_cast<DigitMask>(kAllDigits & ~0xF));
    // No solution is filled in, because the position comes from no puzzle. That is why this test
    // checks the step directly and does not call ExpectSound.
    PlayerBoard board;
    for (int cell = 0; cell < kCellCount; ++cell)
        board.notes[cell] = candidates.Candidates(cell);
    // The candidates are passed in as they are, since the restrictions above do not follow from
    // any digits on the board and could not be worked out from it.
    const Explanation e = ExplainFromCandidates(candidates, board);
    ASSERT_EQ(e.kind, ExplanationKind::Step);
    EXPECT_EQ(e.technique, Technique::HiddenQuad);
    EXPECT_EQ(e.cells, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(e.digits, 0xF);
    // Each of the four cells loses the five digits 5 to 9, which makes 20 removals.
    EXPECT_EQ(e.removals.size(), 4U * 5U);
    for (const CellDigit& r : e.removals)
        EXPECT_GE(r.digit, 5);
    ExpectTextsInEveryLanguage(e, "ExplainNameHiddenQuad");
}

TEST(ExplanationTest, AWrongDigitComesFirst) {
    // Easy 1 with a wrong digit entered in its first empty cell.
    auto position = BeforeFirstUse(FromLine(kCases[0].puzzle), Technique::NakedSingle);
    ASSERT_TRUE(position.has_value());
    PlayerBoard board = position->board;
    // This is r1c3, the cell where the naked single of this row of kCases places its 4, so it has
    // to be empty just before that step.
    const int cell = 2;
    ASSERT_EQ(board.digits[cell], 0);
    // Gives a digit from 1 to 9 that always differs from the solution: 4 becomes 5, and 9 wraps
    // round to 1.
    board.digits[cell] = board.solution[cell] % 9 + 1;
    const Explanation e = ExplainNextStep(board);
    ASSERT_EQ(e.kind, ExplanationKind::Mistake);
    EXPECT_EQ(e.cells, std::vector<int>{cell});
    // The first hint points to the box only, so the wrong cell itself is not given away yet.
    EXPECT_EQ(e.lookUnits, std::vector<int>{BoxUnitOf(cell)});
    ExpectTextsInEveryLanguage(e, "ExplainTitleMistake");
    // Only the digit was changed above and the notes were left alone, so taking it out restores
    // the grader's position and an ordinary step has to follow.
    Carry(board, e);
    EXPECT_EQ(board.digits[cell], 0);
    EXPECT_EQ(ExplainNextStep(board).kind, ExplanationKind::Step);
}

TEST(ExplanationTest, ARemovalListsOnlyTheNotesThePlayerHas) {
    auto position = BeforeFirstUse(FromLine(kCases[2].puzzle), Technique::Pointing);
    ASSERT_TRUE(position.has_value());
    PlayerBoard board = position->board;
    // The player has noted only the middle cell of the three the pointing step clears.
    board.notes[CellAt(3, 6)] = 0;
    // Together with the line above this empties the notes of r4c7 and r6c7. Of the full effect
    // r4c7-9 r5c7-9 r6c7-9 only the middle removal is left to show. Cells without notes must not
    // be reported as wrong notes either.
    board.notes[CellAt(5, 6)] = 0;
    const Explanation e = ExplainNextStep(board);
    EXPECT_EQ(e.technique, Technique::Pointing);
    EXPECT_EQ(Effect(e.placements, e.removals), "r5c7-9");
}

TEST(ExplanationTest, AHardStepWithoutNotesIsWalkedThroughStepByStep) {
    // Without notes the pointing step removes nothing the player sees: the walk first fills the notes the steps
    // need, then shows the pointing on them, and ends with the placement it leads to.
    auto position = BeforeFirstUse(FromLine(kCases[2].puzzle), Technique::Pointing);
    ASSERT_TRUE(position.has_value());
    PlayerBoard board = position->board;
    // Only the notes go; the digits and the solution stay, so the pointing is still the next step
    // for the grader.
    board.notes.fill(0);
    const std::vector<Explanation> walk = ExplainWalk(board);
    // The shortest walk is the filling of notes, the pointing and a placement. The assertion also
    // guards the access to walk[1] below.
    ASSERT_GE(walk.size(), 3U);
    EXPECT_EQ(walk.front().kind, ExplanationKind::FillNotes);
    EXPECT_EQ(walk[1].technique, Technique::Pointing);
    EXPECT_EQ(Effect(walk[1].placements, walk[1].removals), "r4c7-9 r5c7-9 r6c7-9");
    EXPECT_EQ(walk.back().placements.size(), 1U);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        // The player sees the steps numbered from 1, while the vector counts from 0.
        EXPECT_EQ(walk[i].walkStep, static_cast<int>(i) + 1);
        EXPECT_EQ(walk[i].walkSteps, static_cast<int>(walk.size()));
        // Each step is sound on the board as the steps before it left it.
        ExpectSound(board, walk[i]);
        const auto texts = DescribeExplanation(walk[i], LookupIn(game::Language::English));
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix such as "Step 1 of 3:".
        EXPECT_EQ(texts.reveal.rfind("Step " + std::to_string(i + 1) + " of " + std::to_string(walk.size()) + ":", 0),
                  0U)
            << texts.reveal;
        // Has to come after the checks on this step and before the next one. Without it the
        // pointing would be checked on a board still empty of notes, and ExpectSound would report
        // that it removes notes the player does not have.
        Carry(board, walk[i]);
    }
    // The single it ends with is told from the notes, which the walk left holding only its digit.
    const CellDigit& placed = walk.back().placements.front();
    if (walk.back().readsNotes) {
        EXPECT_TRUE(walk.back().technique == Technique::HiddenSingle || board.notes[placed.cell] == 0);
    }
    // The title depends on how many cells point, so the expected row is chosen by the size of the
    // pattern.
    ExpectTextsInEveryLanguage(walk[1],
                               walk[1].cells.size() == 3 ? "ExplainNamePointingTriple" : "ExplainNamePointing");
}

TEST(ExplanationTest, AThreeCellPointingIsNotCalledAPair) {
    // The first shipped stage whose grading points with three cells, explained with complete notes.
    for (const auto& stored : ShippedPuzzles()) {
        std::vector<Step> trace;
        // Grading is run for its trace; the loop below replays the trace on a fresh board to reach
        // the position before each step.
        GradePuzzle(stored.puzzle, kHardestTechnique, &trace);
        CandidateBoard position = CandidateBoard::FromPuzzle(stored.puzzle);
        for (const Step& step : trace) {
            if (step.technique == Technique::Pointing && step.cells.size() == 3) {
                // The members are given in the order digits, notes, solution. The notes start
                // empty and are then filled with all the candidates of the position, which may lie
                // well after the puzzle's first pointing.
                PlayerBoard board{position.Digits(), {}, stored.solution};
                for (int cell = 0; cell < kCellCount; ++cell)
                    board.notes[cell] = position.Candidates(cell);
                const Explanation e = ExplainNextStep(board);
                ASSERT_EQ(e.technique, Technique::Pointing);
                ASSERT_EQ(e.cells.size(), 3U);
                ExpectTextsInEveryLanguage(e, "ExplainNamePointingTriple");
                // Each title is searched for all the words for a pair listed below. "Par " ends in
                // a space so that a longer word beginning with the same letters does not match.
                for (game::Language language : {game::Language::German, game::Language::Russian, game::Language::French,
                                                game::Language::Spanish}) {
                    const std::string title = DescribeExplanation(e, LookupIn(language)).title;
                    for (const char* pair : {"Paar", "пара", "Paire", "Par "})
                        EXPECT_EQ(title.find(pair), std::string::npos) << title;
                }
                // One such position is enough, so the remaining stages are not graded.
                return;
            }
            // Applied only after the step has been looked at, so that the position is always the
            // one the step starts from.
            ApplyStep(position, step);
        }
    }
    // Reached when no stage has such a step, or when no puzzles could be read; without it the test
    // would then pass unchecked.
    FAIL() << "no shipped stage points with three cells";
}

TEST(ExplanationTest, AStepWhoseNotesThePlayerAlreadyTookOutIsTakenSilently) {
    // Complete notes except those the pointing step would remove: nothing to show for it, and the explanation
    // names it as counted.
    auto position = BeforeFirstUse(FromLine(kCases[2].puzzle), Technique::Pointing);
    ASSERT_TRUE(position.has_value());
    PlayerBoard board = position->board;
    // Only the notes this step would remove are taken out. The rest stay complete, so no filling
    // of notes is needed and the walk should consist of a single explanation.
    for (const CellDigit& e : position->step.eliminations)
        board.notes[e.cell] &= static_cast<DigitMask>(~MaskOf(e.digit));
    const std::vector<Explanation> walk = ExplainWalk(board);
    ASSERT_EQ(walk.size(), 1U);
    const Explanation& e = walk.front();
    ExpectSound(board, e);
    // The pointing has no step of its own to show, but the explanation that relies on it has to
    // record it here, and the reveal has to mention it by name in each language.
    EXPECT_NE(std::find(e.silentTechniques.begin(), e.silentTechniques.end(), Technique::Pointing),
              e.silentTechniques.end());
    for (game::Language language : game::AllLanguages) {
        const auto texts = DescribeExplanation(e, LookupIn(language));
        const std::string name = Table().Find("ExplainNamePointing")->textData.In(language);
        EXPECT_NE(texts.reveal.find(name), std::string::npos) << game::LanguageColumn(language) << texts.reveal;
    }
}

struct WrongNoteCase {
    const char* name;
    // Spoils the notes of a position with complete notes.
    void (*spoil)(PlayerBoard& board);
    // Expected number of notes to take out; a negative value means the number is not checked.
    int removals;
    // Expected number of notes to add, with the same meaning for a negative value.
    int additions;
};

const WrongNoteCase kWrongNoteCases[] = {
    {"a cell lacks its digit",
     [](PlayerBoard& b) {
         // Takes the true digit out of the first empty cell and stops there, so exactly one note
         // is missing and none is ruled out.
         for (int cell = 0; cell < kCellCount; ++cell) {
             if (b.digits[cell] == 0) {
                 b.notes[cell] &= static_cast<DigitMask>(~MaskOf(b.solution[cell]));
                 return;
             }
         }
     },
     0, 1},
    {"a placed digit rules a note out",
     [](PlayerBoard& b) {
         // Adds one note that cannot stand: the first empty cell with a filled peer gets that
         // peer's digit. The true digits all stay noted, so there is one removal and nothing to
         // add.
         for (int cell = 0; cell < kCellCount; ++cell) {
             if (b.digits[cell] != 0) continue;
             for (int peer : Peers()[cell]) {
                 if (b.digits[peer] != 0) {
                     b.notes[cell] |= MaskOf(b.digits[peer]);
                     return;
                 }
             }
         }
     },
     1, 0},
    {"notes claim one wrong digit everywhere",
     [](PlayerBoard& b) {
         // Each empty cell keeps one note, the digit after its true one, with 9 wrapping to 1. The
         // counts depend on the position, so both are given as -1.
         for (int cell = 0; cell < kCellCount; ++cell) {
             if (b.digits[cell] == 0) b.notes[cell] = MaskOf(b.solution[cell] % 9 + 1);
         }
     },
     -1, -1},
};

void PrintTo(const WrongNoteCase& c, std::ostream* out) { *out << c.name; }

class WrongNotesTest : public testing::TestWithParam<WrongNoteCase> {};

TEST_P(WrongNotesTest, ComeFirstAndApplyMendsThem) {
    auto position = BeforeFirstUse(FromLine(kCases[1].puzzle), Technique::HiddenSingle);
    ASSERT_TRUE(position.has_value());
    PlayerBoard board = position->board;
    GetParam().spoil(board);
    const Explanation e = ExplainNextStep(board);
    ASSERT_EQ(e.kind, ExplanationKind::WrongNotes);
    ExpectSound(board, e);
    // Skipped for a negative count; ExpectSound has already made sure that there is something to
    // remove or add.
    if (GetParam().removals >= 0) {
        EXPECT_EQ(static_cast<int>(e.removals.size()), GetParam().removals);
    }
    if (GetParam().additions >= 0) {
        EXPECT_EQ(static_cast<int>(e.additions.size()), GetParam().additions);
    }
    for (game::Language language : game::AllLanguages) {
        const auto texts = DescribeExplanation(e, LookupIn(language));
        EXPECT_EQ(texts.title, Table().Find("ExplainTitleWrongNotes")->textData.In(language));
        EXPECT_EQ(texts.reveal.find_first_of("{}<"), std::string::npos) << texts.reveal;
    }
    // One application has to mend all the notes at once, not just the first one found, so both
    // lists must be empty afterwards.
    Carry(board, e);
    EXPECT_TRUE(FindWrongNotes(board).ruledOut.empty());
    EXPECT_TRUE(FindWrongNotes(board).missing.empty());
    // With the notes mended the explainer has to move on to something else, which must again be
    // sound on the repaired board.
    const Explanation next = ExplainNextStep(board);
    EXPECT_NE(next.kind, ExplanationKind::WrongNotes);
    ExpectSound(board, next);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongNotesTest, testing::ValuesIn(kWrongNoteCases),
                         [](const testing::TestParamInfo<WrongNoteCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(ExplanationTest, AFullBoardHasNothingToExplain) {
    // at() throws if the puzzle file could not be read, where plain indexing of an empty list
    // would be undefined.
    const auto& stored = ShippedPuzzles().at(0);
    // The solution serves both as the digits entered and as the answer to compare with, so no cell
    // is empty and none is wrong. The notes are left empty.
    PlayerBoard board{stored.solution, {}, stored.solution};
    const Explanation e = ExplainNextStep(board);
    EXPECT_EQ(e.kind, ExplanationKind::Solved);
    for (game::Language language : game::AllLanguages)
        EXPECT_FALSE(DescribeExplanation(e, LookupIn(language)).look.empty());
}

} // namespace
