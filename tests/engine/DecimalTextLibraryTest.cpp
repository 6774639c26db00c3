// The locale-free decimal writer and reader agree with the standard library's std::to_chars and std::from_chars.
#include "engine/core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Advances the caller's state by one xorshift step, so a run repeats exactly from the same seed;
// the seed must not be zero, because zero shifts and xors to zero for ever.
double RandomFinite(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // Bit 52, the lowest exponent bit, is cleared, so the exponent field can't be all ones and
    // neither infinity nor NaN comes out. The sign and the other bits stay random.
    std::uint64_t bits = state & 0xFFEFFFFFFFFFFFFFull;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(DecimalTextLibrary, WritesWhatToCharsWrites) {
    std::uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 50000; ++i) {
        double value = RandomFinite(state);
        // Every scale of number the records hold, not only the huge and tiny exponents random bits give.
        if (i % 2 == 1) value = std::ldexp(std::fmod(value, 1.0), static_cast<int>(state % 80) - 40);
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        ASSERT_EQ(error, std::errc());
        // std::to_chars writes no terminating zero, so the expected text is built from the range
        // up to end.
        ASSERT_EQ(engine::FormatShortest(value), std::string(buffer, end));
    }
}

TEST(DecimalTextLibrary, ReadsWhatFromCharsReads) {
    // 2.4703282292062328e-324 lies just above half of the smallest denormal, so it has to round up
    // to that denormal and not down to zero.
    const char* texts[] = {"0.1",
                           "-2.5e-3",
                           "007.500",
                           ".5",
                           "5.",
                           "1e22",
                           "123456.789e-2",
                           "1.7976931348623157e308",
                           "5e-324",
                           "9007199254740993.0000000001",
                           "4.9406564584124654e-324",
                           "2.4703282292062328e-324"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        double want = 0;
        auto [end, error] = std::from_chars(text, text + std::strlen(text), want);
        ASSERT_EQ(error, std::errc());
        auto got = engine::ParseDecimal(text);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, want);
    }
}

} // namespace
