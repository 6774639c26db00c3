// UTF-8 validation by hand (no locale), one sequence at a time.
#include "engine/core/LogText.h"

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t ValidSequence(std::string_view text) {
    auto byte = [&](std::size_t i) { return i < text.size() ? (unsigned char)text[i] : 0u; };
    auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0; // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

} // namespace

std::string EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = ValidSequence(text);
        unsigned char lead = (unsigned char)text.front();
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        bool c1Control = length == 2 && lead == 0xC2 && (unsigned char)text[1] < 0xA0;
        if (length == 0 || c1Control) {
            for (std::size_t i = 0; i < (length == 0 ? 1 : length); ++i)
                AppendHex(out, (unsigned char)text[i]);
            text.remove_prefix(length == 0 ? 1 : length);
            continue;
        }
        if (control) {
            if (lead == '\n')
                out += "\\n";
            else if (lead == '\r')
                out += "\\r";
            else if (lead == '\t')
                out += "\\t";
            else
                AppendHex(out, lead);
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

} // namespace engine
