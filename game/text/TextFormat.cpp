// Placeholder substitution for localised texts.
#include "game/text/TextFormat.h"

#include <algorithm>
#include <vector>

namespace game {

// Scans the pattern once from left to right, copying characters and putting arguments in place of
// valid placeholders. Inserted text is not scanned again, so an argument "{1}" stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            std::string_view digits =
                close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
            // Three digits at most keep the index within 999, so it cannot overflow; "{007}" means
            // argument 7.
            bool isIndex = !digits.empty() && digits.size() <= 3 &&
                           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (isIndex) {
                size_t index = 0;
                for (char c : digits)
                    index = index * 10 + static_cast<size_t>(c - '0');
                if (index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies just one character and resumes inside the brace: "{a{0}}" with "x" gives "{ax}".
        out.push_back(pattern[i]);
        ++i;
    }
    return out;
}

} // namespace game
