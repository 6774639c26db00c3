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
        // Japanese: an opening bracket stays with what follows it, closing marks and small kana with what precedes.
        {"月が「満ちる」", 3, {"月が", "「満ち", "る」"}},
        {"湖の『月』へ", 3, {"湖の", "『月』", "へ"}},
        {"狼（子）が", 3, {"狼", "（子）", "が"}},
        {"月【光】だ", 3, {"月", "【光】", "だ"}},
        {"あいうえ、お", 4, {"あいう", "え、お"}},
        {"まちがっぱ", 3, {"まち", "がっぱ"}},
        {"キャット", 3, {"キャッ", "ト"}},
        {"ぼくはボールだ", 3, {"ぼくは", "ボール", "だ"}},
        {"ドファ", 2, {"ド", "ファ"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::BreakLines(c.text, c.width, Width), c.lines) << c.text;
}
} // namespace
