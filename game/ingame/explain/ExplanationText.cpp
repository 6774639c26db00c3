// Filling the explanation templates: unit and cell names, digit lists and the removals grouped by digit.
#include "game/ingame/explain/ExplanationText.h"

#include "game/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ingame::explain {

using logic::CellDigit;
using logic::DigitMask;
using logic::ExplanationKind;
using logic::Technique;

namespace {

// Indexed by the integer value of Technique in TechniqueNameId, so the entries must keep the
// enum's order. A new technique needs its name at the matching position: too few initialisers
// still compile and leave an empty identifier at the end.
constexpr std::array<std::string_view, logic::kTechniqueCount> kNameIds = {
    "ExplainNameFullHouse",        "ExplainNameNakedSingle",
    "ExplainNameHiddenSingle",     "ExplainNamePointing",
    "ExplainNameClaiming",         "ExplainNameNakedPair",
    "ExplainNameHiddenPair",       "ExplainNameNakedTriple",
    "ExplainNameHiddenTriple",     "ExplainNameXWing",
    "ExplainNameSwordfish",        "ExplainNameXYWing",
    "ExplainNameXYZWing",          "ExplainNameNakedQuad",
    "ExplainNameHiddenQuad",       "ExplainNameJellyfish",
    "ExplainNameSkyscraper",       "ExplainNameTwoStringKite",
    "ExplainNameEmptyRectangle",   "ExplainNameWWing",
    "ExplainNameUniqueRectangle1", "ExplainNameUniqueRectangle2",
    "ExplainNameBugPlusOne",       "ExplainNameFinnedXWing",
    "ExplainNameSimpleColouring",  "ExplainNameFinnedSwordfish",
    "ExplainNameXChain",           "ExplainNameXYChain",
};

// The family of a technique decides its two templates.
std::string_view Family(Technique technique) {
    // The returned word is spliced into the template identifiers ("ExplainLook" or "ExplainShow"
    // plus the family) and compared as a string in LookText and RevealText. Renaming a family
    // therefore means changing those comparisons and the text table together. With no default
    // case, a compiler can point out an enumerator that was forgotten.
    switch (technique) {
    case Technique::FullHouse:
        return "FullHouse";
    case Technique::NakedSingle:
        return "NakedSingle";
    case Technique::HiddenSingle:
        return "HiddenSingle";
    case Technique::Pointing:
    case Technique::Claiming:
        return "Locked";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return "NakedSubset";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "HiddenSubset";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        return "Fish";
    case Technique::XYWing:
        return "XYWing";
    case Technique::XYZWing:
        return "XYZWing";
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
        return "TwoLinks";
    case Technique::EmptyRectangle:
        return "EmptyRectangle";
    case Technique::WWing:
        return "WWing";
    case Technique::UniqueRectangle1:
    case Technique::UniqueRectangle2:
        return "UniqueRectangle";
    case Technique::BugPlusOne:
        return "BugPlusOne";
    case Technique::FinnedXWing:
    case Technique::FinnedSwordfish:
        return "FinnedFish";
    case Technique::SimpleColouring:
        return "Colouring";
    case Technique::XChain:
        return "XChain";
    case Technique::XYChain:
        return "XYChain";
    }
    return "";
}

// Joins parts with ", " and the language's "and" before the last one.
std::string Join(const std::vector<std::string>& parts, const std::string& lastSeparator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last separator is inserted as it stands, so its spaces must come from the text
        // itself. With " and ", the parts 3, 5, 9 give "3, 5 and 9" and the parts 2, 8 give "2 and
        // 8"; a single part gets no separator and an empty list gives an empty string.
        if (i > 0) out += i + 1 == parts.size() ? lastSeparator : std::string(", ");
        out += parts[i];
    }
    return out;
}

// Upper-cases a leading Latin letter (a sentence may start with a unit name such as "row 4").
std::string Capitalised(std::string text) {
    // Only ASCII a to z is changed. The bytes of a multi-byte UTF-8 letter fall outside that
    // range, so a sentence that starts with a Cyrillic letter passes through untouched.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Turns the numbers of an explanation (units, cells, digit masks, removals) into phrases of one
// language. It keeps no state between calls, so the methods can be combined freely inside one
// Format call. The "and" word is looked up once, at construction, and shared by the lists.
class Writer {
public:
    explicit Writer(const TextLookup& lookup) : lookup(lookup), separator(lookup("ExplainAnd")) {}

    std::string Text(std::string_view id) const { return lookup(id); }

    // The arguments are views, often of temporary strings built in the call itself. Those
    // temporaries live until the end of the full expression, long enough for the pattern to be
    // filled; a view kept beyond that would dangle.
    std::string Format(std::string_view id, std::initializer_list<std::string_view> args) const {
        return game::FormatText(lookup(id), args);
    }

    // "row 4", "column 7" or "box 5".
    std::string Unit(int unit) const {
        // Units are numbered 0 to 8 for rows, 9 to 17 for columns and 18 to 26 for boxes. Unit 13
        // gives 13 / 9 = 1 and 13 % 9 + 1 = 5, so "column 5". The index is not checked, so a unit
        // must stay within 0 to 26.
        static constexpr std::array<std::string_view, 3> kinds = {"ExplainRow", "ExplainColumn", "ExplainBox"};
        return Format(kinds[unit / 9], {std::to_string(unit % 9 + 1)});
    }

    // Lines of one kind, as "rows 2 and 8" or "columns 3, 5 and 9".
    std::string Lines(const std::vector<int>& units, std::size_t from, std::size_t count) const {
        std::vector<std::string> numbers;
        for (std::size_t i = from; i < units.size() && i < from + count; ++i)
            numbers.push_back(std::to_string(units[i] % 9 + 1));
        // The first unit of the range decides the word for the whole range, so rows and columns
        // must not be mixed in it, and a box would be called a column. For units {1, 7, 11, 13},
        // from 0 with count 2 names rows 2 and 8, from 2 with count 2 names columns 3 and 5. at()
        // throws when the range starts past the end.
        const bool rows = units.at(from) < 9;
        return Format(rows ? "ExplainRows" : "ExplainColumns", {Join(numbers, separator)});
    }

    std::string Cells(const std::vector<int>& cells, std::size_t from = 0) const {
        std::vector<std::string> parts;
        for (std::size_t i = from; i < cells.size(); ++i)
            parts.push_back(CellName(cells[i]));
        return Join(parts, separator);
    }

    std::string Digits(DigitMask digits) const {
        std::vector<std::string> parts;
        for (int digit = 1; digit <= 9; ++digit) {
            // Testing the digits from 1 to 9 makes the list ascending, whatever order the mask was
            // built in. An empty mask gives an empty string.
            if (digits & logic::MaskOf(digit)) parts.push_back(std::to_string(digit));
        }
        return Join(parts, separator);
    }

    // The cells the removals touch, in board order.
    std::string RemovalCells(const std::vector<CellDigit>& removals) const {
        std::vector<int> cells;
        for (const CellDigit& removal : removals) {
            // Only the previous cell is compared, which relies on removals of one cell standing
            // next to each other. Cells 5, 5, 8 become 5, 8, while 5, 8, 5 would name cell 5
            // twice.
            if (cells.empty() || cells.back() != removal.cell) cells.push_back(removal.cell);
        }
        return Cells(cells);
    }

    // "3 from R1C7, R1C8; 5 from R2C2": the removals grouped by digit.
    std::string Removals(const std::vector<CellDigit>& removals) const {
        std::vector<std::string> groups;
        // The digit is the outer loop, so groups come out in ascending digit order while the cells
        // inside a group keep the order of the removals. A digit without removals adds no group,
        // and no removals at all give an empty string.
        for (int digit = 1; digit <= 9; ++digit) {
            std::vector<int> cells;
            for (const CellDigit& removal : removals) {
                if (removal.digit == digit) cells.push_back(removal.cell);
            }
            if (!cells.empty()) groups.push_back(Format("ExplainFrom", {std::to_string(digit), Cells(cells)}));
        }
        std::string out;
        for (const std::string& group : groups)
            out += (out.empty() ? "" : "; ") + group;
        return out;
    }

    // "1 and 8 from R2C3; 3 from R7C3": the removals grouped by cell, each cell named once.
    std::string RemovalsByCell(const std::vector<CellDigit>& removals) const {
        std::vector<int> cells;
        for (const CellDigit& removal : removals) {
            // The whole list is searched here, unlike in RemovalCells, so removals of one cell are
            // merged even when others stand between them. Cells appear in the order of their first
            // removal.
            if (std::find(cells.begin(), cells.end(), removal.cell) == cells.end()) cells.push_back(removal.cell);
        }
        std::string out;
        for (int cell : cells) {
            DigitMask digits = 0;
            for (const CellDigit& removal : removals) {
                if (removal.cell == cell) digits |= logic::MaskOf(removal.digit);
            }
            out += (out.empty() ? "" : "; ") + Format("ExplainFrom", {Digits(digits), CellName(cell)});
        }
        return out;
    }

    // A chain of cells in order, "R1C1 – R1C5 – R4C5", each with its candidates when given: "R1C1 (3, 7)".
    std::string Chain(const std::vector<int>& cells, const std::vector<DigitMask>& candidates = {}) const {
        std::string out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += " \u2013 ";
            out += CellName(cells[i]);
            // The candidate list may be shorter than the chain, or empty as by default; cells
            // beyond its end are named without brackets.
            if (i < candidates.size()) {
                std::string digits;
                for (int digit = 1; digit <= 9; ++digit) {
                    if (candidates[i] & logic::MaskOf(digit))
                        digits += (digits.empty() ? "" : ", ") + std::to_string(digit);
                }
                out += " (" + digits + ")";
            }
        }
        return out;
    }

private:
    const TextLookup& lookup;
    std::string separator;
};

// Builds the first-stage sentence. The position of each argument is its number in the template, so
// reordering arguments here changes every language's text. The at() calls throw if the explanation
// carries fewer units than its family needs.
std::string LookText(const logic::Explanation& e, const Writer& w) {
    const std::string family(Family(e.technique));
    const std::string id = "ExplainLook" + family;
    const std::size_t size = e.cells.size();
    if (family == "Locked" || family == "XYWing" || family == "XYZWing" || family == "TwoLinks" ||
        family == "EmptyRectangle") {
        return w.Format(id, {w.Unit(e.units.at(0)), w.Unit(e.units.at(1))});
    }
    if (family == "Fish" || family == "FinnedFish") {
        // The first half of the units holds one set of lines and the second half the crossing set,
        // in equal numbers. An X-wing's four units split into two and two, a swordfish's six into
        // three and three. RevealText splits them the same way.
        const std::size_t lines = e.units.size() / 2;
        return w.Format(id, {w.Lines(e.units, 0, lines), w.Lines(e.units, lines, lines)});
    }
    if (family == "NakedSubset" || family == "HiddenSubset") {
        // The second argument is the size of the subset, taken from the number of pattern cells: 2
        // for a pair, 3 for a triple, 4 for a quad.
        return w.Format(id, {w.Unit(e.units.at(0)), std::to_string(size)});
    }
    if (family == "WWing") return w.Format(id, {w.Unit(e.units.at(1))});
    if (family == "UniqueRectangle") {
        return w.Format(id,
                        {w.Unit(e.units.at(0)), w.Unit(e.units.at(1)), w.Unit(e.units.at(2)), w.Unit(e.units.at(3))});
    }
    if (family == "BugPlusOne" || family == "XYChain") return w.Text(id);
    if (family == "Colouring" || family == "XChain") return w.Format(id, {w.Digits(e.digits)});
    // Full house, naked single and hidden single end up here. They use lookUnits, the units to
    // point at, where the branches above use units, those of the pattern.
    return w.Format(id, {w.Unit(e.lookUnits.at(0))});
}

// The candidates the explanation read in its `index`th cell, as "3 and 7".
std::string CandidatesAt(const logic::Explanation& e, std::size_t index, const Writer& w) {
    // A cell without recorded candidates yields an empty phrase instead of an out-of-range read.
    return w.Digits(index < e.cellCandidates.size() ? e.cellCandidates[index] : DigitMask{0});
}

// Builds the second-stage sentence. Each family reads the cells by fixed positions, so the order
// in which the solver fills cells, units and otherCells is part of the contract, as is the order
// of the arguments for the templates.
std::string RevealText(const logic::Explanation& e, const Writer& w) {
    const std::string family(Family(e.technique));
    std::string id = "ExplainShow" + family;
    const std::string digits = w.Digits(e.digits);
    if (family == "FullHouse" || family == "NakedSingle" || family == "HiddenSingle") {
        // Naked and hidden singles have a second template for an explanation that read the
        // player's notes, for example "ExplainShowNakedSingleNotes". It receives the same three
        // arguments as the plain one.
        if (e.readsNotes && family != "FullHouse") id += "Notes";
        const CellDigit& placed = e.placements.at(0);
        return w.Format(id, {CellName(placed.cell), std::to_string(placed.digit), w.Unit(e.units.at(0))});
    }
    if (family == "Locked") {
        return w.Format(
            id, {w.Unit(e.units.at(0)), digits, w.Cells(e.cells), w.Unit(e.units.at(1)), w.RemovalCells(e.removals)});
    }
    if (family == "NakedSubset") {
        // A naked subset takes its digits away from other cells, so grouping by digit reads best.
        // A hidden subset clears other digits out of its own cells, so the branch below groups by
        // cell.
        return w.Format(id, {w.Cells(e.cells), digits, w.Unit(e.units.at(0)), w.Removals(e.removals)});
    }
    if (family == "HiddenSubset") {
        return w.Format(id, {w.Unit(e.units.at(0)), digits, w.Cells(e.cells), w.RemovalsByCell(e.removals)});
    }
    if (family == "Fish") {
        const std::size_t lines = e.units.size() / 2;
        return w.Format(id, {w.Lines(e.units, 0, lines), digits, w.Cells(e.cells), w.Lines(e.units, lines, lines),
                             w.RemovalCells(e.removals)});
    }
    if (family == "FinnedFish") {
        const std::size_t lines = e.units.size() / 2;
        // The fins are the tail of cells and are repeated in otherCells, so dropping that many
        // from the end leaves the corners: five cells with one fin give four corners. cells must
        // be at least as long as otherCells.
        const std::vector<int> corners(e.cells.begin(), e.cells.end() - static_cast<long>(e.otherCells.size()));
        return w.Format(id, {w.Lines(e.units, 0, lines), digits, w.Cells(corners), w.Lines(e.units, lines, lines),
                             w.RemovalCells(e.removals), w.Cells(e.otherCells),
                             w.Unit(logic::BoxUnitOf(e.otherCells.at(0)))});
    }
    if (family == "XYWing") {
        return w.Format(id, {CellName(e.cells.at(0)), CellName(e.cells.at(1)), CellName(e.cells.at(2)), digits,
                             w.RemovalCells(e.removals), CandidatesAt(e, 0, w), CandidatesAt(e, 1, w),
                             CandidatesAt(e, 2, w)});
    }
    if (family == "TwoLinks") {
        // Cells 0 and 1 are the ends of the link in the first unit, cells 2 and 3 those of the
        // link in the second.
        return w.Format(id, {w.Unit(e.units.at(0)), digits, CellName(e.cells.at(0)), CellName(e.cells.at(1)),
                             w.Unit(e.units.at(1)), CellName(e.cells.at(2)), CellName(e.cells.at(3)),
                             w.RemovalCells(e.removals)});
    }
    if (family == "EmptyRectangle") {
        // The cross: the line the link's near end meets, and the other line of the box through the removal.
        const int near = e.cells.at(e.cells.size() - 2);
        const int far = e.cells.back();
        // Without a removal there is no cell to aim at, so the far end of the link stands in and
        // the sentence can still be built.
        const int target = e.removals.empty() ? far : e.removals.front().cell;
        const bool columnLink = e.units.at(1) >= 9;
        // A link in a column meets the box's cross along a row, and a link in a row along a
        // column. With the link in column 7 from R2C7 to R8C7 and the removal at R8C4, the cross
        // is row 2 and column 4.
        const int met = columnLink ? logic::RowUnitOf(near) : logic::ColumnUnitOf(near);
        const int other = columnLink ? logic::ColumnUnitOf(target) : logic::RowUnitOf(target);
        return w.Format(id, {w.Unit(e.units.at(0)), digits, w.Unit(met), w.Unit(other), CellName(near), CellName(far),
                             w.Unit(e.units.at(1)), w.RemovalCells(e.removals)});
    }
    if (family == "WWing") {
        // Both end cells hold the same two digits, and the first removal tells which one is
        // eliminated; the remaining one is the digit of the link. For digits 3 and 7 with a
        // removal of 7, removed is 7 and the link uses 3.
        const DigitMask removed = e.removals.empty() ? e.digits : logic::MaskOf(e.removals.front().digit);
        return w.Format(id, {CellName(e.cells.at(0)), CellName(e.cells.at(3)), w.Digits(removed),
                             w.Digits(static_cast<DigitMask>(e.digits & ~removed)), w.Unit(e.units.at(1)),
                             CellName(e.cells.at(1)), CellName(e.cells.at(2)), w.RemovalCells(e.removals)});
    }
    if (family == "UniqueRectangle") {
        // The two types need different sentences, so the template identifiers are written out here
        // instead of using id. Type 1 singles out the fourth cell against the other three; type 2
        // pairs the cells and also names the extra digit, taken from the first removal.
        if (e.technique == Technique::UniqueRectangle1) {
            return w.Format("ExplainShowUniqueRectangle1",
                            {w.Cells({e.cells.at(0), e.cells.at(1), e.cells.at(2)}), digits, CellName(e.cells.at(3))});
        }
        const DigitMask extra = e.removals.empty() ? DigitMask{0} : logic::MaskOf(e.removals.front().digit);
        return w.Format("ExplainShowUniqueRectangle2",
                        {CellName(e.cells.at(0)), CellName(e.cells.at(1)), digits, CellName(e.cells.at(2)),
                         CellName(e.cells.at(3)), w.Digits(extra), w.RemovalCells(e.removals)});
    }
    if (family == "BugPlusOne") {
        const CellDigit& placed = e.placements.at(0);
        return w.Format(id, {CellName(placed.cell), std::to_string(placed.digit)});
    }
    if (family == "Colouring") {
        // When every removal lies in the first colour's own cells, that colour contradicts itself
        // and is removed whole. Otherwise the removals include cells outside it, and the trap
        // sentence names them. The empty check matters because all_of is true for an empty list.
        const bool wrap =
            !e.removals.empty() && std::all_of(e.removals.begin(), e.removals.end(), [&e](const CellDigit& removal) {
                return std::find(e.cells.begin(), e.cells.end(), removal.cell) != e.cells.end();
            });
        if (wrap) return w.Format("ExplainShowColourWrap", {digits, w.Cells(e.cells), w.Cells(e.otherCells)});
        return w.Format("ExplainShowColourTrap",
                        {digits, w.Cells(e.cells), w.Cells(e.otherCells), w.RemovalCells(e.removals)});
    }
    if (family == "XChain") {
        // The ends of the chain are repeated after it because the removal follows from them.
        // front() and back() need at least one cell, here and in the XY-chain below.
        return w.Format(id, {digits, w.Chain(e.cells), CellName(e.cells.front()), CellName(e.cells.back()),
                             w.RemovalCells(e.removals)});
    }
    if (family == "XYChain") {
        return w.Format(id, {w.Chain(e.cells, e.cellCandidates), CellName(e.cells.front()), digits,
                             CellName(e.cells.back()), w.RemovalCells(e.removals)});
    }
    // XYZ-wing: the pivot, the two pincers, the digit and the cells it leaves.
    return w.Format(id, {w.Cells({e.cells.at(0)}), w.Cells({e.cells.at(1)}), w.Cells({e.cells.at(2)}), digits,
                         w.RemovalCells(e.removals)});
}

} // namespace

std::string TechniqueNameId(Technique technique) { return std::string(kNameIds[static_cast<int>(technique)]); }

std::string CellName(int cell) {
    // Appended piece by piece: GCC 12 warns -Wrestrict (falsely) on a literal plus a temporary string.
    std::string name = "R";
    name += std::to_string(logic::RowOf(cell) + 1);
    name += 'C';
    name += std::to_string(logic::ColumnOf(cell) + 1);
    return name;
}

// Solved, NoStep, Mistake and WrongNotes return from inside the switch, complete as they are.
// FillNotes and Step break out of it to share the ending: the silent techniques, the capital
// letter and the step counter.
ExplanationTexts DescribeExplanation(const logic::Explanation& explanation, const TextLookup& lookup) {
    const Writer w(lookup);
    ExplanationTexts texts;
    switch (explanation.kind) {
    case ExplanationKind::Solved:
        texts.title = w.Text("ExplainTitleSolved");
        texts.look = w.Text("ExplainSolved");
        return texts;
    case ExplanationKind::NoStep:
        texts.title = w.Text("ExplainTitleNoStep");
        texts.look = w.Text("ExplainNoStep");
        return texts;
    case ExplanationKind::Mistake: {
        const CellDigit& wrong = explanation.placements.at(0);
        texts.title = w.Text("ExplainTitleMistake");
        texts.look = w.Format("ExplainLookMistake", {w.Unit(explanation.lookUnits.at(0))});
        texts.reveal = w.Format("ExplainShowMistake", {CellName(wrong.cell), std::to_string(wrong.digit)});
        return texts;
    }
    case ExplanationKind::WrongNotes: {
        texts.title = w.Text("ExplainTitleWrongNotes");
        texts.look = w.Format("ExplainLookWrongNotes", {w.Unit(explanation.lookUnits.at(0))});
        std::vector<int> missing;
        for (const CellDigit& note : explanation.additions)
            missing.push_back(note.cell);
        if (!explanation.removals.empty())
            texts.reveal = w.Format("ExplainShowNotesRuledOut", {w.Removals(explanation.removals)});
        if (!missing.empty()) {
            // Either half may be absent, so the joining space is added only when the ruled-out
            // notes have already produced a sentence.
            if (!texts.reveal.empty()) texts.reveal += ' ';
            texts.reveal += w.Format("ExplainShowNotesMissing", {w.Cells(missing)});
        }
        texts.reveal += ' ' + w.Text("ExplainShowNotesApply");
        texts.reveal = Capitalised(texts.reveal);
        return texts;
    }
    case ExplanationKind::FillNotes:
        texts.title = w.Text("ExplainTitleFillNotes");
        texts.look = w.Text("ExplainLookFillNotes");
        texts.reveal = w.Format("ExplainShowFillNotes", {w.Cells(explanation.cells)});
        break;
    case ExplanationKind::Step:
        texts.title = w.Text(TechniqueNameId(explanation.technique));
        // Three cells pointing are not a pair (some languages name the technique after the pair).
        if (explanation.technique == Technique::Pointing && explanation.cells.size() == 3)
            texts.title = w.Text("ExplainNamePointingTriple");
        texts.look = LookText(explanation, w);
        texts.reveal = RevealText(explanation, w);
        break;
    }
    // The names are joined with a comma even before the last one, so this list carries no "and".
    if (!explanation.silentTechniques.empty()) {
        std::vector<std::string> names;
        for (Technique technique : explanation.silentTechniques)
            names.push_back(w.Text(TechniqueNameId(technique)));
        texts.reveal += ' ';
        texts.reveal += w.Format("ExplainSilent", {Join(names, ", ")});
    }
    // Capitalising comes before the step counter is put in front; afterwards the first letter
    // would be the counter's and the sentence behind it would keep its small letter.
    texts.look = Capitalised(texts.look);
    texts.reveal = Capitalised(texts.reveal);
    // A walk of a single step gets no counter. Otherwise both stages carry the same prefix, so the
    // player sees the position in the walk whichever one is shown.
    if (explanation.walkSteps > 1) {
        const std::string step =
            w.Format("ExplainWalkStep", {std::to_string(explanation.walkStep), std::to_string(explanation.walkSteps)});
        texts.look = step + ' ' + texts.look;
        texts.reveal = step + ' ' + texts.reveal;
    }
    return texts;
}

} // namespace ingame::explain
