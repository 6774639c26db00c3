// Parsing of note names and note lines for the scores.
#include "tools/soundgen/Notation.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace soundgen {

std::optional<int> NoteNumber(std::string_view name) {
    // Octaves count from C but the letters start at A, so A and B sit at the top of the table.
    static constexpr int Steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // The length check also makes name[1] readable below.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int value = Steps[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') {
        value += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    int octave = 0;
    const char* first = name.data() + pos;
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, octave);
    // Rejects a missing octave, trailing characters, and the negative numbers that from_chars
    // would accept.
    if (ec != std::errc() || end != last || first == last || octave < 0 || octave > 9) return std::nullopt;
    // For "Bb4", value is 11 - 1 = 10 and the result 12 * 5 + 10 = 70. An accidental may cross the
    // octave: "Cb4" gives 59.
    return 12 * (octave + 1) + value;
}

double AddLine(Score& score, int bar, std::string_view line, float velocity, Instrument instrument, float pan) {
    double beat = static_cast<double>(bar) * score.beatsPerBar;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (pos >= line.size()) break;
        // find returns npos for the last token, which min turns into the end of the line.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        const std::string_view token = line.substr(pos, end - pos);
        pos = end;
        // Bar lines neither move nor check the beat; only the note lengths decide where the next
        // note falls.
        if (token == "|") continue;
        const std::size_t slash = token.find('/');
        double length = 0.0;
        const std::string_view lengthText = slash == std::string_view::npos ? "" : token.substr(slash + 1);
        const auto [lengthEnd, ec] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
        if (lengthText.empty() || ec != std::errc() || lengthEnd != lengthText.data() + lengthText.size() ||
            length <= 0.0) {
            throw std::invalid_argument("bad note length in '" + std::string(token) + "'");
        }
        // The slash exists here, because a token without one has an empty length and has already
        // thrown.
        const std::string_view name = token.substr(0, slash);
        // A rest adds no note but still advances the beat below.
        if (name != "-") {
            const auto midi = NoteNumber(name);
            if (!midi) throw std::invalid_argument("bad note name in '" + std::string(token) + "'");
            score.notes.push_back({beat, length, *midi, velocity, instrument, pan});
        }
        beat += length;
    }
    return beat;
}

std::vector<int> Within(const std::vector<int>& chord, int low) {
    std::vector<int> out;
    for (int n : chord) {
        int m = n;
        while (m < low)
            m += 12;
        while (m >= low + 12)
            m -= 12;
        out.push_back(m);
    }
    // unique drops only neighbouring duplicates, so the sort must come first. The result can be
    // shorter than the chord: {43, 50, 57, 62} with low 62 becomes 67, 62, 69, 62 and ends as {62,
    // 67, 69}.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace soundgen
