// Greedy line breaking over break opportunities.
#include "platform/TextLayout.h"

#include <cstdint>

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

// Punctuation that must not begin a line.
bool NoBreakBefore(std::uint32_t cp) {
    switch (cp) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0x300D:
    case 0x300F:
    case 0xFF09:
    case 0x30FC:
    case 0x2026:
    case '.':
    case ',':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')':
    case 0x00BB:
    case 0x201D:
    case 0x2019:
    case 0x3063:
    case 0x30C3:
    case 0x3083:
    case 0x3085:
    case 0x3087:
        return true;
    default:
        return false;
    }
}

// Splits a paragraph into pieces that may start a line; spaces stay at the end of the piece before them.
std::vector<std::string> Pieces(std::string_view paragraph) {
    std::vector<std::string> pieces;
    std::string current;
    bool lastWasSpace = false;
    for (size_t i = 0; i < paragraph.size();) {
        size_t length = CharLength(std::uint8_t(paragraph[i]));
        if (i + length > paragraph.size()) length = paragraph.size() - i;
        std::uint32_t cp = Decode(paragraph, i, length);
        std::string_view ch = paragraph.substr(i, length);
        bool space = cp == ' ';
        bool startsPiece = !current.empty() && !NoBreakBefore(cp) && !space && (lastWasSpace || BreaksAnywhere(cp));
        if (!startsPiece && !current.empty() && !space && !NoBreakBefore(cp) && !lastWasSpace) {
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
} // namespace

std::vector<std::string> BreakLines(std::string_view utf8, int wrapWidth,
                                    const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        std::string_view paragraph =
            utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrapWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            for (auto& piece : Pieces(paragraph)) {
                std::string candidate = line + piece;
                if (line.empty() || measure(TrimRight(candidate)) <= wrapWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(TrimRight(line));
                    line = piece;
                }
                // A single piece wider than the line: break it between characters.
                while (measure(TrimRight(line)) > wrapWidth && line.size() > 1) {
                    size_t cut = 0, fits = 0;
                    while (cut < line.size()) {
                        size_t next = cut + CharLength(std::uint8_t(line[cut]));
                        if (measure(line.substr(0, next)) > wrapWidth) break;
                        fits = next;
                        cut = next;
                    }
                    if (fits == 0) fits = CharLength(std::uint8_t(line[0]));
                    lines.push_back(line.substr(0, fits));
                    line = line.substr(fits);
                }
            }
            lines.push_back(TrimRight(line));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace platform
