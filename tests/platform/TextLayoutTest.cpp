// Line breaking of rendered text: words for spaced scripts, characters for Japanese, punctuation kept on its line.
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

namespace {
// Every character one unit wide (bytes of a UTF-8 character count once).
int Width(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct BreakCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextLayoutTest, BreaksWhereTheScriptAllows) {
    const BreakCase cases[] = {
        {"the moon on the lake", 9, {"the moon", "on the", "lake"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\n\ntwo", 20, {"one", "", "two"}},
        {"wolfcubwolfcub", 5, {"wolfc", "ubwol", "fcub"}}, // a word wider than the line
        {"月が湖に映る。", 3, {"月が湖", "に映", "る。"}}, // no line starts with "。"
        {"달빛 아래 늑대", 5, {"달빛 아래", "늑대"}},      // Korean breaks at spaces
        {"Лунный свет", 6, {"Лунный", "свет"}},
        {"short", 40, {"short"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::BreakLines(c.text, c.width, Width), c.lines) << c.text;
}
} // namespace
