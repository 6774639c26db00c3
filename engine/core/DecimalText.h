// Locale-free decimal text for doubles: the same readings and writings on every standard library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads a whole text as a finite double: an optional '-', digits with at most one '.', at least one digit, an
/// optional exponent ('e' or 'E', optional sign, digits). Nothing for anything else (spaces, '+', words, "inf",
/// "nan", hexadecimal), for values too large for a double, and for non-zero text that rounds to zero.
std::optional<double> ParseDecimal(std::string_view text);

/// The shortest text that reads back as the same double, plain or with an exponent ("0.25", "1e+22", "-3"),
/// whichever is shorter (plain on a tie), as std::to_chars writes it. Infinities and NaN give "inf", "-inf", "nan".
std::string FormatShortest(double value);

} // namespace engine
