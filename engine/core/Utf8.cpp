// Strict UTF-8 validation, one sequence at a time (no locale).
#include "engine/core/Utf8.h"

namespace engine {

// Checks text against the strict UTF-8 byte ranges: one function measures the sequence at the
// front, the other strips sequences until the text is empty or one fails. Empty text is therefore
// valid, though its sequence length is 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Bytes past the end read as 0, and continuation tests the size too, so a cut-off sequence
    // fails.
    auto byte = [&](std::size_t i) { return i < text.size() ? (unsigned char)text[i] : 0u; };
    auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    if (text.empty()) return 0;
    unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    // E0 80 80 would be an overlong form, so the second byte starts at A0.
    if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0; // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    // F4 90 80 80 would be U+110000, past the last code point.
    if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = Utf8SequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace engine
