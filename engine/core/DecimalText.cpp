// Decimal text for doubles built only on digits and 'e' (no radix character), so no locale can change it.
#include "engine/core/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The C library reads "DIGITSeEXP" the same in every locale: only the radix character is locale-specific.
std::optional<double> ReadCanonical(const std::string& digits, long long exponent) {
    std::string text = digits;
    text += 'e';
    text += std::to_string(exponent);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// The significant digits and the exponent of the first digit of `value` (> 0) printed with `precision` digits after
// the first, taken apart without trusting the radix character.
struct Scientific {
    std::string digits;
    int exponent = 0;
};
Scientific Split(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    Scientific result;
    const char* at = buffer;
    for (; *at != '\0' && *at != 'e'; ++at)
        if (*at >= '0' && *at <= '9') result.digits += *at;
    if (*at == 'e') result.exponent = std::atoi(at + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    std::string digits;
    long long exponent = 0;
    bool anyDigit = false, nonZero = false, point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c != '0') nonZero = true;
            // Leading zeros carry nothing; the rest are kept whole so the C library rounds them correctly.
            if (!digits.empty() || c != '0') digits += c;
            if (point) --exponent;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (at < text.size()) {
        if (text[at] != 'e' && text[at] != 'E') return std::nullopt;
        ++at;
        bool minus = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            minus = text[at] == '-';
            ++at;
        }
        if (at == text.size()) return std::nullopt;
        long long written = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c < '0' || c > '9') return std::nullopt;
            if (written < 1'000'000'000) written = written * 10 + (c - '0');
        }
        exponent += minus ? -written : written;
    }
    if (!nonZero) return negative ? -0.0 : 0.0;
    auto value = ReadCanonical(digits, exponent);
    if (!value || *value == 0) return std::nullopt; // too large, or so small it vanished
    return negative ? -*value : *value;
}

std::string FormatShortest(double value) {
    if (std::isnan(value)) return "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const double magnitude = std::fabs(value);
    Scientific shortest;
    for (int precision = 0; precision <= 17; ++precision) {
        shortest = Split(magnitude, precision);
        auto back = ReadCanonical(shortest.digits, shortest.exponent - static_cast<int>(shortest.digits.size()) + 1);
        if (back && *back == magnitude) break;
    }
    const std::string& d = shortest.digits;
    const int x = shortest.exponent;
    const int n = static_cast<int>(d.size());
    // With an exponent: d[.ddd]e±XX, the exponent at least two digits as printf writes it.
    std::string scientific = d.substr(0, 1);
    if (n > 1) scientific += "." + d.substr(1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
    scientific += exponentText;
    std::string plain;
    if (x >= 0) {
        if (n <= x + 1) {
            // A whole number: of the texts of this length, its exact digits are closest (as std::to_chars writes).
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", magnitude);
            plain = whole;
        } else {
            plain = d.substr(0, static_cast<std::size_t>(x + 1)) + "." + d.substr(static_cast<std::size_t>(x + 1));
        }
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + d;
    }
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

} // namespace engine
