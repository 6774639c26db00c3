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

// A measure whose widths do not add up: "AV" kerns by one unit and every line carries one unit of side bearing. The
// lines must still be the longest that truly fit, as if every candidate line had been measured.
TEST(TextLayoutTest, SettlesEachLineOnItsTrueWidth) {
    auto kerned = [](const std::string& s) {
        int w = Width(s) + (s.empty() ? 0 : 1);
        for (size_t i = 0; i + 1 < s.size(); ++i)
            if (s[i] == 'A' && s[i + 1] == 'V') --w;
        return w;
    };
    const BreakCase cases[] = {
        {"a b c d e f", 4, {"a b", "c d", "e f"}}, // each line pays the bearing once, not once a piece
        {"AV AV AV", 5, {"AV AV", "AV"}},
        {"AVAVAVAV", 3, {"AVAV", "AVAV"}},                 // a word wider than the line, broken on true widths
        {"月が湖に映る。", 4, {"月が湖", "に映", "る。"}}, // no line starts with "。"
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::BreakLines(c.text, c.width, kerned), c.lines) << c.text;
}

// A long text without spaces is broken with about one measure per character and a few per line: measuring every
// growing line again made a page of Japanese cost tens of milliseconds.
TEST(TextLayoutTest, MeasuresALongTextAboutOncePerCharacter) {
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "月が湖に映る";
    size_t measured = 0;
    auto counting = [&measured](const std::string& s) {
        ++measured;
        return Width(s);
    };
    auto lines = platform::BreakLines(text, 20, counting);
    EXPECT_EQ(lines.size(), 15u);
    EXPECT_LE(measured, 6u + 3u * lines.size()) << "the six distinct characters and a few measures per line";
}
} // namespace
