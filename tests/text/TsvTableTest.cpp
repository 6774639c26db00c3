// Reading of tab-separated table files: line ends, byte-order mark, comments, escapes and short rows.
#include "game/text/TsvTable.h"
#include "game/text/TextDataResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ParseTsv;
using game::TextDataResource;
using game::UnescapeTsvCell;

// Checks table reading at two levels. ParseTsv splits raw text into a header and numbered rows,
// and TextDataResource::Parse maps such rows to one text set per id. Tests feed literal strings
// and compare the results, so no files are needed. UnescapeTsvCell is tested alone through a case
// table, and again through a whole text table.
struct UnescapeCase {
    const char* cell;
    const char* expected;
};

// An escape is read as a pair from the left: backslash, backslash, n gives a backslash and the
// letter n, not a line break. Unknown escapes and a lone backslash at the end stay as they are.
TEST(TsvTable, UnescapesCells) {
    const UnescapeCase cases[] = {
        {"plain", "plain"},
        {"two\\nlines", "two\nlines"},
        {"a\\tb", "a\tb"},
        {"back\\\\slash", "back\\slash"},
        {"\\\\n", "\\n"},
        {"keep\\x", "keep\\x"},
        {"end\\", "end\\"},
        {"", ""},
        {"한국어\\n日本語", "한국어\n日本語"},
    };
    for (const UnescapeCase& c : cases)
        EXPECT_EQ(UnescapeTsvCell(c.cell), c.expected) << c.cell;
}

// The mark sits before a '#', so if it were not removed the first line would be taken for the
// header instead of a comment.
TEST(TsvTable, SkipsBomCommentsBlankLinesAndCarriageReturns) {
    auto table = ParseTsv("\xEF\xBB\xBF"
                          "# a comment\r\n"
                          "key\tvalue\r\n"
                          "\r\n"
                          "a\t1\r\n"
                          "# another\n"
                          "b\t\n"
                          "c");
    EXPECT_EQ(table.header, (std::vector<std::string>{"key", "value"}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(table.rows[0].lineNumber, 4);
    // A trailing tab yields an empty second cell, while the row without a tab keeps a single cell;
    // this level does not pad rows.
    EXPECT_EQ(table.rows[1].cells, (std::vector<std::string>{"b", ""}));
    EXPECT_EQ(table.rows[2].cells, (std::vector<std::string>{"c"}));
    EXPECT_EQ(table.rows[2].lineNumber, 7);
}

TEST(TsvTable, EmptyTextHasNoHeader) {
    auto table = ParseTsv("");
    EXPECT_TRUE(table.header.empty());
    EXPECT_TRUE(table.rows.empty());
}

// The header puts jp before id, so reading columns by a fixed position would mix up the languages.
TEST(TsvTable, TextTableMapsColumnsByHeaderName) {
    auto table = TextDataResource::Parse("jp\tid\ten\tkr\tru\tde\tfr\tes\n"
                                         "日本語\tLang\tEnglish\t한국어\tРусский\tDeutsch\tFrançais\tEspañol\n");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->textDatas.size(), 1u);
    const auto& set = table->textDatas.front();
    EXPECT_EQ(set.id, "Lang");
    EXPECT_EQ(set.textData.en, "English");
    EXPECT_EQ(set.textData.kr, "한국어");
    EXPECT_EQ(set.textData.ru, "Русский");
    EXPECT_EQ(set.textData.de, "Deutsch");
    EXPECT_EQ(set.textData.fr, "Français");
    EXPECT_EQ(set.textData.es, "Español");
    EXPECT_EQ(set.textData.jp, "日本語");
}

// Three data rows give two sets, because the row with an empty id is dropped; missing cells of the
// short row read as empty strings.
TEST(TsvTable, TextTableFillsShortRowsAndSkipsRowsWithoutId) {
    auto table = TextDataResource::Parse("id\ten\tkr\tru\tde\tfr\tes\tjp\n"
                                         "Short\tonly english\n"
                                         "\tno id\t\t\t\t\t\t\n"
                                         "Lines\tone\\ntwo\t\t\t\t\t\t\n");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->textDatas.size(), 2u);
    EXPECT_EQ(table->textDatas[0].textData.en, "only english");
    EXPECT_EQ(table->textDatas[0].textData.jp, "");
    EXPECT_EQ(table->textDatas[1].id, "Lines");
    EXPECT_EQ(table->textDatas[1].textData.en, "one\ntwo");
}

// Empty text is a valid empty table for ParseTsv but no result at all here, since there is no id
// column to find.
TEST(TsvTable, TextTableNeedsAnIdColumn) {
    EXPECT_FALSE(TextDataResource::Parse("en\tkr\tru\tde\tfr\tes\tjp\nx\tx\tx\tx\tx\tx\tx\n").has_value());
    EXPECT_FALSE(TextDataResource::Parse("").has_value());
}

} // namespace
