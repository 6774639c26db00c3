// Placeholder substitution for localised texts.
#include "game/text/TextFormat.h"

#include <vector>

namespace game {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close && digits; ++k) {
                    char c = pattern[k];
                    digits = c >= '0' && c <= '9';
                    if (digits) index = index * 10 + static_cast<size_t>(c - '0');
                }
                if (digits && close - i - 1 <= 3 && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(pattern[i]);
        ++i;
    }
    return out;
}

} // namespace game
