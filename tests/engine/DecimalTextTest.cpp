// The locale-free decimal reader and writer over a table of cases; the browser build runs the same table.
#include "engine/core/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// One text and the result it must give; an empty want means that the text must be refused.
struct ParseCase {
    const char* text;
    std::optional<double> want;
};

// The sign of a zero, the exponent and the rounding each have rows of their own. 0e999999999999 is
// accepted because its digits are all zero, whatever the exponent, while 1e-400 is refused because
// a non-zero text would turn into zero.
const ParseCase parseCases[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"1", 1.0},
    {"-3", -3.0},
    {"0.25", 0.25},
    {".5", 0.5},
    {"5.", 5.0},
    {"007.500", 7.5},
    {"1e3", 1000.0},
    {"1E3", 1000.0},
    {"2.5e-3", 0.0025},
    {"2.5e+3", 2500.0},
    {"0.1", 0.1},
    {"123456.789", 123456.789},
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
    {"5e-324", std::numeric_limits<double>::denorm_min()},
    {"0.000000000000000000000000000000000000001", 1e-39},
    {"100000000000000000000000000000000000000000", 1e41},
    // The digits past the 17th still decide the rounding.
    {"9007199254740993.0000000001", 9007199254740994.0},
    {"0e999999999999", 0.0},
    // Not numbers, or not whole numbers.
    {"", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+1", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1,5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1e1.5", std::nullopt},
    {"e5", std::nullopt},
    {"--1", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"nan", std::nullopt},
    {"abc", std::nullopt},
    // Too large for a double, and non-zero text too small to be anything but zero.
    {"1e309", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e-400", std::nullopt},
};

TEST(DecimalText, ReadsTheTableOfCases) {
    for (const auto& c : parseCases) {
        SCOPED_TRACE(c.text);
        auto got = engine::ParseDecimal(c.text);
        // This must stay an assertion that ends the test: it ensures that got and want are both
        // filled or both empty, so the dereferences below are valid once got has passed the check.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (!got) continue;
        EXPECT_EQ(*got, *c.want);
        // 0.0 and -0.0 compare equal, so only the sign bit shows whether "-0" kept its minus.
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.want));
    }
}

// A double and the exact text expected for it, down to the sign and the two-digit minimum of the
// exponent.
struct FormatCase {
    double value;
    const char* want;
};

// The shorter of plain and scientific notation is expected, and plain wins a tie. 1000000 takes 7
// characters against 5 for 1e+06, so it turns scientific; 0.001 and 1e-03 both take 5, so it stays
// plain. Large whole numbers in plain notation show their exact value: -1058089084419593216 ends
// in 216, not in padding zeros. The literal 9007199254740993.0 is already rounded to the even
// neighbour ...992 by the compiler, before the writer sees it.
const FormatCase formatCases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-3.0, "-3"},
    {0.25, "0.25"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.3333333333333333"},
    {2.0 / 3.0, "0.6666666666666666"},
    {123456.789, "123456.789"},
    {1e21, "1e+21"},
    {1e22, "1e+22"},
    {123456789012345680.0, "123456789012345680"},
    {1e-7, "1e-07"},
    {0.0001, "1e-04"},
    {0.001, "0.001"},
    {12345e10, "1.2345e+14"},
    {-1058089084419593216.0, "-1058089084419593216"},
    {0.00012, "0.00012"},
    {1.5e-10, "1.5e-10"},
    {1e100, "1e+100"},
    {100.0, "100"},
    {1000000.0, "1e+06"},
    {1234567.0, "1234567"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {9007199254740993.0, "9007199254740992"},
};

TEST(DecimalText, WritesTheTableOfCases) {
    for (const auto& c : formatCases) {
        SCOPED_TRACE(c.want);
        // The comparison is on the text itself, so a longer spelling of the same number fails too.
        EXPECT_EQ(engine::FormatShortest(c.value), c.want);
    }
    EXPECT_EQ(engine::FormatShortest(std::nan("")), "nan");
}

// Every written value reads back bit for bit, over a spread of magnitudes and awkward fractions.
TEST(DecimalText, WritingReadsBackExactly) {
    // A fixed, non-zero start gives the same 20000 values on each run, so a failure can be
    // repeated.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double value;
        // Clearing bit 52 keeps the exponent field from being all ones, the pattern that infinity
        // and NaN use.
        std::uint64_t bits = state & 0xFFEFFFFFFFFFFFFFull; // finite, either sign
        std::memcpy(&value, &bits, sizeof value);
        const std::string text = engine::FormatShortest(value);
        auto back = engine::ParseDecimal(text);
        // Checked before the dereference below; it also fails if the reader refuses any text that
        // the writer produced, such as one for a denormal.
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, value) << text;
    }
}

} // namespace
