// Base64url encoding and decoding.
#include "services/cloud/Base64Url.h"

namespace cloud {

namespace {
// Converts between bytes and URL-safe base64 text by regrouping bits: three bytes of 8 bits become
// four characters of 6 bits, and back. The order of this alphabet and the ranges in Sextet must
// agree, since each is the inverse of the other.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
} // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
        out += alphabet[v & 63];
    }
    if (size_t rest = bytes.size() - i; rest > 0) {
        // Missing low bytes count as zero, and one or two leftover bytes give two or three
        // characters. "M" (0x4D) becomes 0x4D0000, whose top sextets 19 and 16 give "TQ".
        unsigned v = (unsigned char)bytes[i] << 16 | (rest > 1 ? (unsigned char)bytes[i + 1] << 8 : 0u);
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        if (rest > 1) out += alphabet[v >> 6 & 63];
    }
    return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    // A single leftover character carries only 6 bits, too few for a byte, so no encoder produces
    // this length.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value = Sextet(c);
        if (value < 0) return std::nullopt;
        buffer = buffer << 6 | unsigned(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char(buffer >> bits & 0xFF);
        }
    }
    return out;
}

} // namespace cloud
