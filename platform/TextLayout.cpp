// Greedy line breaking over break opportunities.
#include "platform/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

namespace platform {

namespace {
size_t CharLength(unsigned char b) {
    return b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
}

std::uint32_t Decode(std::string_view s, size_t i, size_t length) {
    auto b = std::uint8_t(s[i]);
    if (length == 1) return b;
    std::uint32_t cp = length == 2 ? (b & 0x1f) : length == 3 ? (b & 0x0f) : (b & 0x07);
    for (size_t k = 1; k < length && i + k < s.size(); ++k)
        cp = (cp << 6) | (std::uint8_t(s[i + k]) & 0x3f);
    return cp;
}

// Scripts written without spaces between words: a line may break before any of their characters.
bool BreaksAnywhere(std::uint32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Characters that must not begin a line: closing brackets and punctuation, the long-vowel mark, small kana.
constexpr std::uint32_t noLineStart[] = {'!',    ')',    ',',    '.',    ':',    ';',    '?',    0x00BB, 0x2019,
                                         0x201D, 0x2026, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
                                         0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
                                         0x308E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5,
                                         0x30E7, 0x30EE, 0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1F, 0xFF3D};

// Opening brackets, which must not end a line.
constexpr std::uint32_t noLineEnd[] = {'(',    0x00AB, 0x2018, 0x201C, 0x3008, 0x300A,
                                       0x300C, 0x300E, 0x3010, 0xFF08, 0xFF3B};

static_assert(std::is_sorted(std::begin(noLineStart), std::end(noLineStart)));
static_assert(std::is_sorted(std::begin(noLineEnd), std::end(noLineEnd)));

// True when `cp` is in the sorted `table`.
template <size_t N> bool InTable(const std::uint32_t (&table)[N], std::uint32_t cp) {
    return std::binary_search(std::begin(table), std::end(table), cp);
}

// Punctuation that must not begin a line.
bool NoBreakBefore(std::uint32_t cp) { return InTable(noLineStart, cp); }

// Splits a paragraph into pieces that may start a line; spaces stay at the end of the piece before them.
std::vector<std::string> Pieces(std::string_view paragraph) {
    std::vector<std::string> pieces;
    std::string current;
    bool lastWasSpace = false;
    bool lastOpens = false; // the last character is an opening bracket: the next one stays with it
    for (size_t i = 0; i < paragraph.size();) {
        size_t length = CharLength(std::uint8_t(paragraph[i]));
        if (i + length > paragraph.size()) length = paragraph.size() - i;
        std::uint32_t cp = Decode(paragraph, i, length);
        std::string_view ch = paragraph.substr(i, length);
        bool space = cp == ' ';
        bool mayStart = !current.empty() && !NoBreakBefore(cp) && !space && !lastOpens;
        bool startsPiece = mayStart && (lastWasSpace || BreaksAnywhere(cp));
        if (!startsPiece && mayStart && !lastWasSpace) {
            // After an ideograph, a following ordinary letter may also start a new piece.
            size_t prev = current.size();
            while (prev > 0 && (std::uint8_t(current[prev - 1]) & 0xC0) == 0x80)
                --prev;
            if (prev > 0) --prev;
            std::uint32_t before = Decode(current, prev, current.size() - prev);
            if (BreaksAnywhere(before)) startsPiece = true;
        }
        if (startsPiece) {
            pieces.push_back(std::move(current));
            current.clear();
        }
        current.append(ch);
        lastWasSpace = space;
        lastOpens = InTable(noLineEnd, cp);
        i += length;
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Pieces i..k-1 joined.
std::string Join(const std::vector<std::string>& pieces, size_t i, size_t k) {
    std::string joined;
    for (size_t p = i; p < k; ++p)
        joined += pieces[p];
    return joined;
}

// Greedy breaking of one paragraph's pieces into `lines`: each line takes as many pieces as fit. The widths of the
// pieces alone, added up, guess where a line ends; the whole line is then measured once or twice to settle it, so a
// long paragraph costs about one measure per piece and two per line rather than one per piece and line.
void BreakParagraph(std::vector<std::string> pieces, int wrapWidth,
                    const std::function<int(const std::string&)>& measure, std::vector<std::string>& lines) {
    if (pieces.empty()) {
        lines.emplace_back();
        return;
    }
    std::map<std::string, int> known; // widths of pieces alone: a script without spaces repeats them often
    auto width = [&](const std::string& piece) {
        auto [it, added] = known.try_emplace(piece, 0);
        if (added) it->second = measure(piece);
        return it->second;
    };
    auto trimmedWidth = [&](const std::string& piece) {
        return piece.empty() || piece.back() != ' ' ? width(piece) : width(TrimRight(piece));
    };
    size_t i = 0, n = pieces.size();
    while (i < n) {
        // A single piece wider than the line: broken between characters, the rest starting the next line.
        std::string& first = pieces[i];
        while (first.size() > 1 && measure(TrimRight(first)) > wrapWidth) {
            size_t cut = 0, fits = 0;
            while (cut < first.size()) {
                size_t next = cut + CharLength(std::uint8_t(first[cut]));
                if (measure(first.substr(0, next)) > wrapWidth) break;
                fits = next;
                cut = next;
            }
            if (fits == 0) fits = CharLength(std::uint8_t(first[0]));
            lines.push_back(first.substr(0, fits));
            first = first.substr(fits);
        }
        auto fitsUpTo = [&](size_t k) { return measure(TrimRight(Join(pieces, i, k))) <= wrapWidth; };
        size_t k = i + 1;
        int sum = width(pieces[i]);
        while (k < n && sum + trimmedWidth(pieces[k]) <= wrapWidth)
            sum += width(pieces[k++]);
        while (k > i + 1 && !fitsUpTo(k))
            --k;
        while (k < n && fitsUpTo(k + 1))
            ++k;
        lines.push_back(TrimRight(Join(pieces, i, k)));
        i = k;
    }
}
} // namespace

std::vector<std::string> BreakLines(std::string_view utf8, int wrapWidth,
                                    const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        std::string_view paragraph =
            utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrapWidth <= 0)
            lines.emplace_back(paragraph);
        else
            BreakParagraph(Pieces(paragraph), wrapWidth, measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace platform
