// Strict decimal parsing: the whole piece must be a number.
#include "game/player/RecordText.h"

#include "engine/core/DecimalText.h"

#include <algorithm>
#include <charconv>

namespace player {

// Reads and writes the "_"-joined texts of the player's records, one piece at a time. SplitPieces
// returns views into the caller's text, so that text must outlive the pieces. The parsers give
// nullopt instead of a half-read number, which leaves the fallback to the caller. FormatDouble is
// the writing side of ParseDouble.
std::vector<std::string_view> SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view piece) {
    // std::from_chars accepts a leading minus but no plus, so one plus is dropped first: "+5"
    // reads as 5, while "++5" still fails.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check refuses trailing text: "12a" stops after 12 and gives nothing.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view piece) { return engine::ParseDecimal(piece); }

int ClampHintCount(int count) { return std::clamp(count, 0, maxHintCount); }

std::optional<bool> ParseSwitch(std::string_view piece) {
    if (piece == "1") return true;
    if (piece == "0") return false;
    return std::nullopt;
}

std::string FormatDouble(double value) { return engine::FormatShortest(value); }

} // namespace player
