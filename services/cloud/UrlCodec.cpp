// Percent-encoding and decoding for URLs, query strings and form bodies.
#include "services/cloud/UrlCodec.h"

namespace cloud {

namespace {

// Translates between raw text and its percent-encoded form, byte by byte and without regard to
// character sets. FormEncode and ParseQuery build on UrlEncode and UrlDecode, and bad input is
// passed through rather than reported.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so that bytes above 127 index the table correctly: 0xC3 becomes "%C3". A space
    // becomes "%20" and a plus "%2B", which UrlDecode turns back.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // A percent sign without two hex digits after it is kept as it is, so "100%" and "%4"
            // come out unchanged.
            out += c;
        }
    }
    return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // After the first field the output holds at least "=", so this also works for an empty
        // key.
        if (!out.empty()) out += '&';
        out += UrlEncode(key);
        out += '=';
        out += UrlEncode(value);
    }
    return out;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> fields;
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        // Pairs are split before decoding, so an escaped "%26" stays inside its value.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        // Only the first "=" separates: "a=1=2" gives "1=2" for "a", and "b" alone gives an empty
        // value.
        auto eq = pair.find('=');
        std::string key = UrlDecode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : UrlDecode(pair.substr(eq + 1));
        // A repeated key keeps its last value.
        fields[key] = value;
    }
    return fields;
}

} // namespace cloud
