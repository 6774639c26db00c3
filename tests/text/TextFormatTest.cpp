// Filling the numbered placeholders of localised texts.
#include "game/text/TextFormat.h"

#include <gtest/gtest.h>

namespace {

// Pins how FormatText replaces {n} with argument n: in any order, repeatedly, and leaving what it
// cannot fill unchanged.
TEST(TextFormat, FillsNumberedPlaceholders) {
    using game::FormatText;
    EXPECT_EQ(FormatText("Page {0}", {"3"}), "Page 3");
    EXPECT_EQ(FormatText("{0}페이지", {"12"}), "12페이지");
    EXPECT_EQ(FormatText("{0}/{1}", {"a", "b"}), "a/b");
    EXPECT_EQ(FormatText("{1}{0}", {"x", "y"}), "yx");
    EXPECT_EQ(FormatText("{0} and {0}", {"7"}), "7 and 7");
    // The digits are read as one number, so this takes argument 10 and not argument 1.
    EXPECT_EQ(FormatText("{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten");
    // Placeholders without an argument and other braces stay as written.
    EXPECT_EQ(FormatText("{1}", {"a"}), "{1}");
    EXPECT_EQ(FormatText("{x}", {"a"}), "{x}");
    EXPECT_EQ(FormatText("{}", {"a"}), "{}");
    EXPECT_EQ(FormatText("{0", {"a"}), "{0");
    EXPECT_EQ(FormatText("0}", {"a"}), "0}");
    // Only the inner {0} is a placeholder; the outer braces remain as text.
    EXPECT_EQ(FormatText("{{0}}", {"a"}), "{a}");
    // This is 2 to the power 64, one more than a 64-bit index can hold, and it must not wrap round
    // to argument 0.
    EXPECT_EQ(FormatText("{18446744073709551616}", {"a"}), "{18446744073709551616}");
    EXPECT_EQ(FormatText("{-1}", {"a"}), "{-1}");
    EXPECT_EQ(FormatText("no placeholder", {}), "no placeholder");
    EXPECT_EQ(FormatText("", {"a"}), "");
}

} // namespace
