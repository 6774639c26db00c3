// Log values escaped: control characters and invalid UTF-8 written as escapes.
#include "engine/core/LogText.h"

#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Escapes text by taking one UTF-8 sequence at a time from the front and either copying it whole
// or writing it as escapes. A sequence length of 0 marks a byte that starts no valid sequence;
// that byte is escaped alone, and scanning resumes at the next one.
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
        std::size_t length = Utf8SequenceLength(text);
        unsigned char lead = (unsigned char)text.front();
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // C1 controls, U+0080 to U+009F, are encoded as C2 80 to C2 9F, so U+0085 becomes
        // \xC2\x85.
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
