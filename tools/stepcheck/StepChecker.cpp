// The step checker: agreement with the solution, a search for a counter-example inside the step's scope, and
// the shape of the uniqueness patterns.
#include "tools/stepcheck/StepChecker.h"

#include "game/logic/Explanation.h"
#include "game/logic/Grader.h"

#include <algorithm>
#include <bit>
#include <sstream>

namespace stepcheck {

using namespace logic;

namespace {

// Judges solving steps one by one against the board they are meant for. CheckStep compares a step
// with the position and the solution, then either tests the shape of a uniqueness pattern or lets
// ScopeSearch look for an assignment that contradicts the step. CheckGraderPath and
// CheckExplainPath replay whole solves through it, and a step has to be checked before it is
// applied, since applying it removes the candidates the check reads. Results gather in a Tally as
// counts per technique and a short list of fault texts, in which cells are named by row and column
// from 1.
std::string Name(int cell) { return "r" + std::to_string(RowOf(cell) + 1) + "c" + std::to_string(ColumnOf(cell) + 1); }

// A search for an assignment of the scope's cells (each a candidate, peers in the scope different, every unit of
// the step holding each of its digits) in which one chosen cell keeps only the chosen digits. Finding one means
// the step's cells and units alone do not prove it.
class ScopeSearch {
public:
    // Every cell of every unit passed in must also be in the scope. A cell outside it keeps an
    // empty mask and adds nothing to its unit, so Consistent would reject all assignments and any
    // step would look proven.
    ScopeSearch(const Position& position, const std::vector<int>& scopeCells, const std::vector<int>& units)
        : units(units) {
        for (int cell : scopeCells) {
            inScope[cell] = true;
            // A filled cell becomes a domain of one digit, so propagation treats it like a cell
            // the search has settled.
            domain[cell] = position.digits[cell] != 0 ? MaskOf(position.digits[cell]) : position.candidates[cell];
        }
        cells = scopeCells;
    }

    // True when some assignment exists with `cell` restricted to `allowed`; false also when the budget runs out
    // (then `exhausted` is set).
    bool Exists(int cell, DigitMask allowed) {
        // The search works on a copy, so one ScopeSearch can answer many questions. If the cell
        // has none of the allowed digits its mask becomes empty and the first Consistent call
        // answers false.
        std::array<DigitMask, kCellCount> start = domain;
        start[cell] &= allowed;
        nodes = 0;
        return Search(start);
    }

    // Stays set across calls to Exists, although the node count restarts, so the caller can ask
    // all its questions and test this once at the end.
    bool exhausted = false;

private:
    // Necessary conditions only: no cell is empty and each unit still has a place for each digit.
    // Two peers settled on the same digit are caught by the propagation in Search, which empties
    // one of them.
    bool Consistent(const std::array<DigitMask, kCellCount>& d) const {
        for (int cell : cells) {
            if (d[cell] == 0) return false;
        }
        for (int unit : units) {
            DigitMask possible = 0;
            for (int cell : Units()[unit])
                possible |= d[cell];
            if (possible != kAllDigits) return false;
        }
        return true;
    }

    // Depth-first search that stops at the first full assignment. The masks are passed by value,
    // so a failed branch leaves its caller's masks as they were.
    bool Search(std::array<DigitMask, kCellCount> d) {
        if (++nodes > kBudget) {
            exhausted = true;
            return false;
        }
        // Propagate: a cell with one digit takes it from its peers in the scope.
        bool changed = true;
        // Marks cells whose digit has already been taken from their peers, so each is handled once
        // in this call. A branch starts with a fresh array.
        std::array<bool, kCellCount> settled{};
        while (changed) {
            changed = false;
            if (!Consistent(d)) return false;
            for (int cell : cells) {
                if (settled[cell] || std::popcount(d[cell]) != 1) continue;
                settled[cell] = true;
                for (int peer : Peers()[cell]) {
                    // Only a real removal sets the flag, so the loop ends after a pass that
                    // changes nothing, and the masks have then passed Consistent in their final
                    // state.
                    if (!inScope[peer] || !(d[peer] & d[cell])) continue;
                    d[peer] &= static_cast<DigitMask>(~d[cell]);
                    changed = true;
                }
            }
        }
        // Branches on the open cell with the fewest digits, which keeps the tree narrow. If none
        // is open, every cell holds one digit that its peers in the scope lack and every unit is
        // full, so the assignment is complete.
        int best = -1;
        for (int cell : cells) {
            const int count = std::popcount(d[cell]);
            if (count > 1 && (best < 0 || count < std::popcount(d[best]))) best = cell;
        }
        if (best < 0) return true;
        // Tries the digits from the lowest bit up. With rest at binary 10100, rest & -rest picks
        // 00100, and rest &= rest - 1 leaves 10000 for the next turn.
        for (DigitMask rest = d[best]; rest != 0; rest &= rest - 1) {
            std::array<DigitMask, kCellCount> next = d;
            next[best] = static_cast<DigitMask>(rest & -rest);
            if (Search(next)) return true;
            // Once the budget is gone the other digits are not tried, so the whole recursion
            // unwinds at once.
            if (exhausted) return false;
        }
        return false;
    }

    // Counts calls of Search within one Exists, over all branches together.
    static constexpr long kBudget = 200000;
    std::vector<int> units;
    std::vector<int> cells;
    std::array<bool, kCellCount> inScope{};
    std::array<DigitMask, kCellCount> domain{};
    long nodes = 0;
};

// These techniques rest on the puzzle having a single solution. Cells and units alone do not imply
// that, so ScopeSearch could find a counter-example to a correct step; they are judged by their
// shape instead.
bool IsUniqueness(Technique technique) {
    return technique == Technique::UniqueRectangle1 || technique == Technique::UniqueRectangle2 ||
           technique == Technique::BugPlusOne;
}

// The shape a uniqueness step must have: a rectangle of four empty non-given cells on two rows, two columns and
// two boxes, whose candidates make the deadly pair; or a board of pairs with one cell of three.
std::string UniquenessProblem(const Position& position, const Step& step, const Values& givens) {
    // With two candidates in every empty cell the board would be the deadly pattern, so exactly
    // one cell of three has to break it. Filled cells are skipped.
    if (step.technique == Technique::BugPlusOne) {
        int triples = 0;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (position.digits[cell] != 0) continue;
            const int count = std::popcount(position.candidates[cell]);
            if (count == 3) ++triples;
            if (count != 2 && count != 3) return Name(cell) + " holds neither two nor three candidates";
        }
        if (triples != 1 || step.placements.size() != 1) return "not one cell of three candidates and one placement";
        return "";
    }
    // The order of the corners carries meaning below: type 1 expects the corner with extra
    // candidates last, and type 2 expects the pair side first and the other side in the last two
    // places.
    if (step.cells.size() != 4) return "a rectangle needs four cells";
    std::vector<int> rows;
    std::vector<int> columns;
    std::vector<int> boxes;
    for (int cell : step.cells) {
        // The argument swaps the two digits around the rectangle to reach a second solution, which
        // a given in any corner would forbid.
        if (position.digits[cell] != 0 || givens[cell] != 0) return Name(cell) + " is not an empty cell";
        if ((position.candidates[cell] & step.digits) != step.digits) return Name(cell) + " lacks the pair";
        rows.push_back(RowOf(cell));
        columns.push_back(ColumnOf(cell));
        boxes.push_back(BoxOf(cell));
    }
    // Sorting and removing repeats leaves the distinct indices, two in each list. Rows 1 and 2
    // with columns 1 and 4 touch two boxes and pass; rows 1 and 5 with the same columns touch four
    // and fail, because swapping the digits would then upset the boxes.
    for (auto* list : {&rows, &columns, &boxes}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
        if (list->size() != 2) return "the corners are not on two rows, two columns and two boxes";
    }
    if (std::popcount(step.digits) != 2) return "the pattern is not one pair";
    if (step.technique == Technique::UniqueRectangle1) {
        // Three corners hold exactly the pair, so a fourth corner with either of its digits would
        // complete the deadly rectangle. That is why only these two digits may go, and only from
        // there.
        for (int i = 0; i < 3; ++i) {
            if (position.candidates[step.cells[i]] != step.digits) return Name(step.cells[i]) + " holds more";
        }
        for (const CellDigit& removal : step.eliminations) {
            if (removal.cell != step.cells[3] || !(step.digits & MaskOf(removal.digit)))
                return "a type 1 rectangle only takes the pair out of its fourth corner";
        }
        return "";
    }
    // Type 2: the pair side holds only the pair; the other side the pair and one same extra digit, which every
    // removal is, in a cell seeing both.
    const DigitMask roof = position.candidates[step.cells[2]];
    // All corners were shown to contain the pair, so a roof of three digits is the pair plus one.
    // With the pair 2 and 7 and a roof of 2, 5 and 7, the extra digit is 5.
    if (position.candidates[step.cells[0]] != step.digits || position.candidates[step.cells[1]] != step.digits ||
        position.candidates[step.cells[3]] != roof || std::popcount(roof) != 3)
        return "the sides do not hold the pair and the pair plus one";
    const DigitMask extra = static_cast<DigitMask>(roof & ~step.digits);
    // One of the two roof cells must take the extra digit to avoid the deadly pair, so a cell that
    // sees both cannot hold it.
    for (const CellDigit& removal : step.eliminations) {
        if (MaskOf(removal.digit) != extra || !SeesEachOther(removal.cell, step.cells[2]) ||
            !SeesEachOther(removal.cell, step.cells[3]))
            return "a type 2 removal must be the extra digit in a cell seeing both";
    }
    return "";
}

} // namespace

// Candidates come from the digits alone, so eliminations made earlier in a solve are not in them.
// A replay has to start here and move on with Apply.
Position Position::Of(const Values& digits) {
    Position position;
    position.digits = digits;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (digits[cell] != 0) continue;
        DigitMask seen = 0;
        for (int peer : Peers()[cell]) {
            if (digits[peer] != 0) seen |= MaskOf(digits[peer]);
        }
        position.candidates[cell] = static_cast<DigitMask>(kAllDigits & ~seen);
    }
    return position;
}

// Makes no check of its own. Placing a digit also takes it from the peers, so the candidates keep
// agreeing with the digits for the next step.
void Position::Apply(const Step& step) {
    for (const CellDigit& placement : step.placements) {
        digits[placement.cell] = placement.digit;
        candidates[placement.cell] = 0;
        for (int peer : Peers()[placement.cell])
            candidates[peer] &= static_cast<DigitMask>(~MaskOf(placement.digit));
    }
    for (const CellDigit& removal : step.eliminations)
        candidates[removal.cell] &= static_cast<DigitMask>(~MaskOf(removal.digit));
}

// The cheap comparisons come first. Agreement with the solution alone is not enough, because a
// step can reach a true digit by a false argument; the search at the end finds the conclusions
// that do not follow from the step's own cells and units. A default Verdict is the passing answer.
Verdict CheckStep(const Position& position, const Step& step, const Values& givens, const Values& solution) {
    auto invalid = [](std::string reason) { return Verdict{false, std::move(reason)}; };
    // Without this an empty step would pass, as every loop below would have nothing to test.
    if (step.placements.empty() && step.eliminations.empty()) return invalid("the step changes nothing");
    for (const CellDigit& placement : step.placements) {
        if (position.digits[placement.cell] != 0) return invalid(Name(placement.cell) + " already holds a digit");
        if (!(position.candidates[placement.cell] & MaskOf(placement.digit)))
            return invalid(Name(placement.cell) + " has no candidate " + std::to_string(placement.digit));
        if (solution[placement.cell] != placement.digit)
            return invalid("places " + std::to_string(placement.digit) + " in " + Name(placement.cell) +
                           ", whose digit is " + std::to_string(solution[placement.cell]));
    }
    for (const CellDigit& removal : step.eliminations) {
        // A removal must take away a candidate that is still there, so repeating an earlier
        // elimination is rejected.
        if (!(position.candidates[removal.cell] & MaskOf(removal.digit)))
            return invalid("removes " + std::to_string(removal.digit) + " from " + Name(removal.cell) +
                           ", which does not hold it");
        if (solution[removal.cell] == removal.digit)
            return invalid("removes the true digit " + std::to_string(removal.digit) + " from " + Name(removal.cell));
    }
    if (IsUniqueness(step.technique)) {
        if (std::string problem = UniquenessProblem(position, step, givens); !problem.empty()) return invalid(problem);
        return {};
    }
    // Scope: every cell of the step's units, its pattern cells and the cells it changes.
    std::vector<int> scope;
    // Keeps the scope free of repeats, since units and pattern cells overlap.
    auto add = [&scope](int cell) {
        if (std::find(scope.begin(), scope.end(), cell) == scope.end()) scope.push_back(cell);
    };
    for (int unit : step.units) {
        for (int cell : Units()[unit])
            add(cell);
    }
    for (int cell : step.cells)
        add(cell);
    for (int cell : step.otherCells)
        add(cell);
    for (const CellDigit& removal : step.eliminations)
        add(removal.cell);
    for (const CellDigit& placement : step.placements)
        add(placement.cell);
    ScopeSearch search(position, scope, step.units);
    // Each conclusion is tested by assuming its opposite. For a removal the cell is held to the
    // removed digit; for a placement of 4 below, the cell may be anything but 4. An assignment
    // that fits such an assumption shows the step does not prove its claim.
    for (const CellDigit& removal : step.eliminations) {
        if (search.Exists(removal.cell, MaskOf(removal.digit)))
            return invalid("its cells and units allow " + std::to_string(removal.digit) + " in " + Name(removal.cell));
    }
    for (const CellDigit& placement : step.placements) {
        if (search.Exists(placement.cell, static_cast<DigitMask>(kAllDigits & ~MaskOf(placement.digit))))
            return invalid("its cells and units allow another digit than " + std::to_string(placement.digit) + " in " +
                           Name(placement.cell));
    }
    // Exists also answers false when it gives up, which would otherwise count as a proof.
    if (search.exhausted) return invalid("the search ran out of budget before proving it");
    return {};
}

// Counts are summed in full, while the fault texts stop at 20, so the totals stay exact when many
// steps fail.
void Tally::Add(const Tally& other) {
    for (int t = 0; t < kTechniqueCount; ++t) {
        checked[t] += other.checked[t];
        invalid[t] += other.invalid[t];
    }
    for (const std::string& fault : other.faults) {
        if (faults.size() < 20) faults.push_back(fault);
    }
}

long Tally::Invalid() const {
    long total = 0;
    for (long count : invalid)
        total += count;
    return total;
}

// Techniques without a checked step get no line, but the total covers the invalid counts of all
// techniques.
std::string Tally::Report() const {
    std::ostringstream out;
    long all = 0;
    for (Technique technique : AllTechniques()) {
        const int t = static_cast<int>(technique);
        all += checked[t];
        if (checked[t] == 0) continue;
        out << "  " << TechniqueName(technique) << ": " << checked[t] << " checked, " << invalid[t] << " invalid\n";
    }
    out << "  all: " << all << " checked, " << Invalid() << " invalid\n";
    for (const std::string& fault : faults)
        out << "  fault: " << fault << "\n";
    return out.str();
}

// Replays the grader's trace on a position built here from the puzzle. An invalid step is recorded
// and still applied, so the steps after it are checked on the board the trace leads to.
void CheckGraderPath(const Values& puzzle, const Values& solution, Tally& tally) {
    std::vector<Step> trace;
    GradePuzzle(puzzle, kHardestTechnique, &trace);
    Position position = Position::Of(puzzle);
    for (const Step& step : trace) {
        const int t = static_cast<int>(step.technique);
        ++tally.checked[t];
        const Verdict verdict = CheckStep(position, step, puzzle, solution);
        if (!verdict.valid) {
            ++tally.invalid[t];
            if (tally.faults.size() < 20)
                tally.faults.push_back(ToLine(puzzle) + ": " + std::string(TechniqueName(step.technique)) + ": " +
                                       verdict.reason);
        }
        position.Apply(step);
    }
}

namespace {

// The position as the player's board shows it: candidates from the digits, narrowed to the notes where the cell
// has notes.
Position PlayerView(const PlayerBoard& board) {
    Position position = Position::Of(board.digits);
    for (int cell = 0; cell < kCellCount; ++cell) {
        // An empty note mask means the player wrote nothing, so the digits decide alone. Otherwise
        // both must agree: digits that allow 2, 5 and 8 with notes 2, 5 and 9 leave 2 and 5.
        if (board.digits[cell] == 0 && board.notes[cell] != 0) position.candidates[cell] &= board.notes[cell];
    }
    return position;
}

// What is false in a single's sentence on the player's board, or "".
std::string SingleSentenceProblem(const PlayerBoard& board, const Explanation& e) {
    if (e.placements.empty()) return "";
    const CellDigit& placed = e.placements.front();
    // Found from the digits alone, so it can differ from what the player's notes say.
    const DigitMask free = FreeDigits(board.digits, placed.cell);
    if (e.technique == Technique::FullHouse) {
        int empty = 0;
        for (int cell : Units()[e.units.front()])
            empty += board.digits[cell] == 0 ? 1 : 0;
        return empty == 1 ? "" : "a full house in a unit with more than one empty cell";
    }
    if (e.technique == Technique::NakedSingle) {
        // The claim is tested against what the sentence refers to: the filled cells the player can
        // see, or the notes in the cell.
        if (!e.readsNotes)
            return free == MaskOf(placed.digit) ? "" : "the cell sees fewer digits than the sentence says";
        return board.notes[placed.cell] == MaskOf(placed.digit) ? "" : "the cell's notes hold more than its digit";
    }
    if (e.technique == Technique::HiddenSingle) {
        for (int cell : Units()[e.units.front()]) {
            if (cell == placed.cell || board.digits[cell] != 0) continue;
            const bool byDigits = FreeDigits(board.digits, cell) & MaskOf(placed.digit);
            // A cell without notes cannot rule the digit out by notes, so its visible digits
            // decide even when the sentence reads notes.
            const bool byNotes = board.notes[cell] != 0 ? (board.notes[cell] & MaskOf(placed.digit)) != 0 : byDigits;
            if (e.readsNotes ? byNotes : byDigits) return "another cell of the unit can still hold the digit";
        }
    }
    return "";
}

// Carries an explanation out as the game's Apply does.
void Carry(PlayerBoard& board, const Explanation& e) {
    // For a mistake the placement names the cell to empty, not a digit to write, and nothing else
    // changes.
    if (e.kind == ExplanationKind::Mistake) {
        board.digits[e.placements.front().cell] = 0;
        return;
    }
    // Placements come after the additions, so a note just added is cleared again where the placed
    // digit rules it out.
    for (const CellDigit& note : e.additions)
        board.notes[note.cell] |= MaskOf(note.digit);
    for (const CellDigit& note : e.removals)
        board.notes[note.cell] &= static_cast<DigitMask>(~MaskOf(note.digit));
    for (const CellDigit& placement : e.placements) {
        board.digits[placement.cell] = placement.digit;
        board.notes[placement.cell] = 0;
        for (int peer : Peers()[placement.cell])
            board.notes[peer] &= static_cast<DigitMask>(~MaskOf(placement.digit));
    }
}

} // namespace

void CheckExplainPath(const Values& puzzle, const Values& solution, Tally& tally) {
    PlayerBoard board{puzzle, {}, solution};
    // Counts a fault under the technique given. Problems that belong to no single step, such as a
    // wrong final grid, are passed in as FullHouse.
    auto fault = [&](Technique technique, const std::string& reason) {
        ++tally.invalid[static_cast<int>(technique)];
        if (tally.faults.size() < 20)
            tally.faults.push_back(ToLine(puzzle) + ": Explain " + std::string(TechniqueName(technique)) + ": " +
                                   reason);
    };
    // The limit ends a run whose explanations stop making progress.
    for (int round = 0; round < 400; ++round) {
        // Each round asks again from the board as the last walk left it, and reads the front entry
        // without a test, so a walk must never be empty.
        const std::vector<Explanation> walk = ExplainWalk(board);
        if (walk.front().kind == ExplanationKind::Solved) {
            if (board.digits != solution) fault(Technique::FullHouse, "solved to another grid");
            return;
        }
        for (const Explanation& e : walk) {
            // The board starts from the puzzle and changes only through explanations checked here,
            // so it should give no cause for a mistake, wrong notes or a dead end.
            if (e.kind == ExplanationKind::NoStep || e.kind == ExplanationKind::Mistake ||
                e.kind == ExplanationKind::WrongNotes) {
                fault(e.technique, "unexpected explanation (kind " + std::to_string(static_cast<int>(e.kind)) +
                                       ") on a correct board without wrong notes");
                return;
            }
            if (e.kind == ExplanationKind::FillNotes) {
                // All notes are tested before Carry writes any. Otherwise the second note of a
                // cell would find the first one there and be reported.
                for (const CellDigit& note : e.additions) {
                    if (board.digits[note.cell] != 0 || board.notes[note.cell] != 0 ||
                        !(FreeDigits(board.digits, note.cell) & MaskOf(note.digit)))
                        fault(Technique::FullHouse, "fills a note the digits rule out or into a cell with notes");
                }
                Carry(board, e);
                continue;
            }
            ++tally.checked[static_cast<int>(e.technique)];
            // The fields are filled by position, so this list must follow the order in which Step
            // declares them.
            Step step{e.technique, e.placements, e.removals, e.units, e.cells, e.digits, e.otherCells};
            const Verdict verdict = CheckStep(PlayerView(board), step, puzzle, solution);
            // Unlike the grader's replay this one stops at the first fault, since later walks
            // would be asked for on a board that a wrong step had changed.
            if (!verdict.valid) {
                fault(e.technique, verdict.reason);
                return;
            }
            if (std::string problem = SingleSentenceProblem(board, e); !problem.empty()) {
                fault(e.technique, problem);
                return;
            }
            // Later explanations of a walk build on earlier ones, so each is carried out before
            // the next is checked.
            Carry(board, e);
        }
    }
    fault(Technique::FullHouse, "not solved after 400 explanations");
}

} // namespace stepcheck
