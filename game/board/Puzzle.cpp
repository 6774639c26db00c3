// Parsing of a puzzle's `problem` list into its 81 entries.
#include "game/board/Puzzle.h"

#include <charconv>
#include <string>

namespace board {

namespace {

// Turns comma-separated text into 81 checked integers. ParseProblem cuts out one piece per cell
// and hands it to ParseEntry, which trims white space, takes the sign itself and leaves the digits
// to from_chars. The first bad piece ends the parse with its zero-based position and its text, so
// the caller gets a complete puzzle or a reason.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// One entry in the ordinary integer syntax: white space around it, an optional sign, decimal digits.
std::optional<int> ParseEntry(std::string_view piece) {
    std::string_view text = Trim(piece);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus of its own, so without this digit test "--5" would pass: one
    // minus stripped above, the other read below.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (magnitude > 9) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

Outcome<Puzzle> ParseProblem(std::string_view problem) {
    Puzzle puzzle;
    std::size_t start = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (start > problem.size())
            return Outcome<Puzzle>::Failure("the problem has " + std::to_string(i) + " entries, fewer than 81");
        const std::size_t comma = problem.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? problem.size() : comma;
        const std::optional<int> entry = ParseEntry(problem.substr(start, end - start));
        if (!entry)
            return Outcome<Puzzle>::Failure("entry " + std::to_string(i) + " \"" +
                                            std::string(problem.substr(start, end - start)) +
                                            "\" is not an integer in -9..9");
        puzzle.boardValue[i] = *entry;
        // One past the end means no piece is left, while start equal to the size still means an
        // empty last piece. So "1" fails as having 1 entries, but "1," fails because entry 1 is
        // empty.
        start = comma == std::string_view::npos ? problem.size() + 1 : comma + 1;
    }
    return Outcome<Puzzle>::Success(puzzle);
}

} // namespace board
