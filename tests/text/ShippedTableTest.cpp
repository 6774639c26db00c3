// The shipped text table: its layout, completeness, identifiers, placeholders, typography and story lengths.
#include "game/text/Language.h"
#include "game/text/MorePlayIds.h"
#include "game/text/StoryChapters.h"
#include "game/text/TextDataResource.h"
#include "game/text/TextIds.h"
#include "tests/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::Language;
using game::TextDataResource;

// Checks the text table that ships with the game, both as raw lines and as the rows the game's
// loader makes of it. Before each test the fixture points the asset roots at the shipped folder
// and asks for a new table, and afterwards it clears the roots, the instance and the language
// source, which are shared by the whole process. Most tests then walk the rows and the languages
// and name the row id and the language column in each failure. The small text helpers work on
// UTF-8 bytes; script checks decode to code points first.
class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are set before the table is asked for, and the old instance is dropped in
        // between, so a table left by an earlier test is not the one examined.
        engine::Resources::SetRoots({texttest::ShippedAssets()});
        TextDataResource::SetInstance(nullptr);
        table = TextDataResource::Instance();
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override {
        TextDataResource::SetInstance(nullptr);
        // One test installs its own language source; without this reset its last language would
        // stay in force for later tests.
        TextDataResource::SetLanguageSource({});
        engine::Resources::SetRoots({});
    }
    std::shared_ptr<const TextDataResource> table;
};

// A final newline adds no empty line ("a\nb\n" gives two), and a '\r' stays at the end of its
// line, where the layout test looks for it.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Counts matches that do not overlap. `needle` must not be empty, or the search would stay at the
// same place for ever.
int Occurrences(const std::string& text, std::string_view needle) {
    int count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

bool InRange(char32_t cp, char32_t low, char32_t high) { return cp >= low && cp <= high; }

TEST_F(ShippedTable, HasTheHeaderAndEightCellsOnEveryLine) {
    auto lines = SplitLines(texttest::ReadShipped("text/TextDataResource.tsv"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "id\ten\tkr\tru\tde\tfr\tes\tjp");
    for (size_t i = 1; i < lines.size(); ++i) {
        // Seven tabs separate eight cells: the id and seven languages. An empty cell still passes
        // here; the next test refuses it.
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 7) << "line " << i + 1;
        EXPECT_EQ(lines[i].find('\r'), std::string::npos) << "line " << i + 1;
    }
    // The header is the one line that is not a row, so a line the loader skipped or merged shows
    // up as a difference here.
    EXPECT_EQ(table->textDatas.size(), lines.size() - 1);
}

TEST_F(ShippedTable, EveryRowHasAllSevenTextsAndAUniqueId) {
    std::set<std::string> ids;
    for (const auto& set : table->textDatas) {
        // `insert` reports false in `second` when the id was already in the set.
        EXPECT_TRUE(ids.insert(set.id).second) << "duplicate id " << set.id;
        for (Language language : game::AllLanguages) {
            const std::string& text = set.textData.In(language);
            EXPECT_FALSE(text.empty()) << set.id << " " << game::LanguageColumn(language);
            EXPECT_TRUE(texttest::DecodeUtf8(text).has_value())
                << set.id << " " << game::LanguageColumn(language) << " is not UTF-8";
            // Where char is signed, the bytes of multi-byte characters are negative, and `c >= 0`
            // keeps them from being taken for control characters. A newline is allowed.
            EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < 0x20 && c != '\n'; }))
                << set.id << " " << game::LanguageColumn(language) << " holds a control character";
        }
    }
}

TEST_F(ShippedTable, EveryIdTheScreensUseResolves) {
    // This list serves twice: each id in it must resolve to a text, and at the end each row's id
    // must be in it. A new id therefore has to be added both to the table and to one of these
    // sources.
    std::vector<std::string> wanted(std::begin(game::TextIds::All), std::end(game::TextIds::All));
    wanted.insert(wanted.end(), std::begin(game::TextIds::PlayAids), std::end(game::TextIds::PlayAids));
    wanted.insert(wanted.end(), std::begin(game::TextIds::MorePlay), std::end(game::TextIds::MorePlay));
    for (int i = 0; i < game::StoryChapterCount; ++i) {
        wanted.push_back(game::TextIds::TitleId(i));
        wanted.push_back(game::TextIds::StoryId(i));
    }
    for (int n = 1; n <= game::TextIds::TutoPageCount; ++n)
        wanted.push_back(game::TextIds::TutoId(n));
    for (int i = 0; i < game::TextIds::AchieveCount; ++i)
        wanted.push_back(game::TextIds::AchieveDescId(i));
    wanted.insert(wanted.end(), std::begin(game::TextIds::ExplainPlain), std::end(game::TextIds::ExplainPlain));
    for (const auto& row : game::TextIds::ExplainTemplates)
        wanted.emplace_back(row.id);
    for (const std::string& id : wanted) {
        for (Language language : game::AllLanguages) {
            // `GetTextData` takes no language, so the source is replaced for each one. The lambda
            // holds a copy of `language` because it is still installed after the loop variable has
            // gone.
            TextDataResource::SetLanguageSource([language] { return game::LanguageCode(language); });
            auto text = TextDataResource::GetTextData(id);
            // This must stop the test, since the next line dereferences the text.
            ASSERT_TRUE(text.has_value()) << id;
            EXPECT_FALSE(text->empty()) << id << " " << game::LanguageColumn(language);
        }
    }
    // Every row of the table is one the game knows.
    std::set<std::string> known(wanted.begin(), wanted.end());
    for (const auto& set : table->textDatas)
        EXPECT_TRUE(known.count(set.id)) << "unknown row " << set.id;
}

TEST_F(ShippedTable, PlaceholdersAppearExactlyWhereTheCodeFillsThem) {
    std::set<std::string> withPlaceholder(std::begin(game::TextIds::WithPlaceholder),
                                          std::end(game::TextIds::WithPlaceholder));
    // Row id to the number of placeholders: a count of 2 means {0} and {1}.
    std::map<std::string, int> templates;
    for (const auto& row : game::TextIds::ExplainTemplates)
        templates[std::string(row.id)] = row.count;
    for (const auto& set : table->textDatas) {
        for (Language language : game::AllLanguages) {
            const std::string& text = set.textData.In(language);
            if (auto found = templates.find(set.id); found != templates.end()) {
                // Every placeholder the code fills appears, and no other brace.
                int braces = 0;
                // Uses are added up, so a placeholder may be repeated. For a count of 2, "{0},
                // {1}, {0}" gives 2 + 1 = 3 and must hold exactly three of each brace; a stray
                // "{2}" makes it four and fails.
                for (int k = 0; k < found->second; ++k) {
                    const int uses = Occurrences(text, "{" + std::to_string(k) + "}");
                    EXPECT_GE(uses, 1) << set.id << " " << game::LanguageColumn(language) << " lacks {" << k << "}";
                    braces += uses;
                }
                EXPECT_EQ(Occurrences(text, "{"), braces) << set.id << " " << game::LanguageColumn(language);
                EXPECT_EQ(Occurrences(text, "}"), braces) << set.id << " " << game::LanguageColumn(language);
            } else if (withPlaceholder.count(set.id)) {
                // Both counts are needed: "{0} {1}" passes the first and fails the second.
                EXPECT_EQ(Occurrences(text, "{0}"), 1) << set.id << " " << game::LanguageColumn(language);
                EXPECT_EQ(Occurrences(text, "{"), 1) << set.id << " " << game::LanguageColumn(language);
            } else {
                EXPECT_EQ(text.find_first_of("{}"), std::string::npos)
                    << set.id << " " << game::LanguageColumn(language) << ": " << text;
            }
        }
    }
}

TEST_F(ShippedTable, EachLanguageIsWrittenInItsOwnScript) {
    struct ScriptCase {
        Language language;
        bool (*inScript)(char32_t);
        const char* script;
    };
    // Only languages that a range of code points can tell apart are listed; the other four share
    // the Latin letters. One matching character is enough, so a text may also hold digits or Latin
    // words.
    const ScriptCase cases[] = {
        {Language::Korean, [](char32_t cp) { return InRange(cp, 0xAC00, 0xD7A3); }, "Hangul"},
        {Language::Russian, [](char32_t cp) { return InRange(cp, 0x0400, 0x04FF); }, "Cyrillic"},
        {Language::Japanese, [](char32_t cp) { return InRange(cp, 0x3040, 0x30FF) || InRange(cp, 0x4E00, 0x9FFF); },
         "kana or kanji"},
    };
    for (const auto& set : table->textDatas) {
        for (const ScriptCase& c : cases) {
            auto points = texttest::DecodeUtf8(set.textData.In(c.language));
            ASSERT_TRUE(points.has_value()) << set.id;
            EXPECT_TRUE(std::any_of(points->begin(), points->end(), c.inScript))
                << set.id << " " << game::LanguageColumn(c.language) << " has no " << c.script;
        }
    }
}

TEST_F(ShippedTable, QuotesArePairedAndTypographic) {
    struct QuoteCase {
        Language language;
        const char* open;
        const char* close;
    };
    const QuoteCase cases[] = {
        {Language::English, "“", "”"},    {Language::Korean, "“", "”"}, {Language::Russian, "«", "»"},
        {Language::German, "„", "“"},     {Language::French, "«", "»"}, {Language::Spanish, "«", "»"},
        {Language::Japanese, "「", "」"},
    };
    for (const auto& set : table->textDatas) {
        for (const QuoteCase& c : cases) {
            const std::string& text = set.textData.In(c.language);
            std::string where = set.id + " " + std::string(game::LanguageColumn(c.language));
            // Searching for single bytes works in UTF-8, as an ASCII byte does not occur inside a
            // longer character. The set includes the straight apostrophe, so contractions need the
            // typographic one in every language.
            EXPECT_EQ(text.find_first_of("\"'"), std::string::npos) << where << ": straight quote";
            if (c.language == Language::German) {
                // German closes with the character English opens with.
                EXPECT_EQ(Occurrences(text, c.open), Occurrences(text, c.close)) << where;
                // With “ as the closing mark, ” has no place in German; equal counts alone would
                // not reveal it.
                EXPECT_EQ(Occurrences(text, "”"), 0) << where;
            } else {
                EXPECT_EQ(Occurrences(text, c.open), Occurrences(text, c.close)) << where;
            }
        }
    }
}

TEST_F(ShippedTable, FrenchPunctuationIsSpacedWithNoBreakSpaces) {
    for (const auto& set : table->textDatas) {
        const std::string& text = set.textData.fr;
        // These hold an ordinary space. A no-break space has other bytes in UTF-8, so correctly
        // spaced text does not match, and neither does a mark with no space before it.
        for (const char* wrong : {" !", " ?", " ;", " :", " »", "« "}) {
            EXPECT_EQ(text.find(wrong), std::string::npos) << set.id << ": \"" << wrong << "\" needs a no-break space";
        }
        for (const char* bare : {"«", "»"}) {
            int spaced = Occurrences(text, std::string(bare) == "«" ? "«\u00A0" : "\u00A0»");
            EXPECT_EQ(spaced, Occurrences(text, bare)) << set.id << ": " << bare << " without a no-break space";
        }
    }
}

TEST_F(ShippedTable, StoryPagesAreSixtyToOneHundredTwentyWordsInEnglish) {
    for (int i = 0; i < game::StoryChapterCount; ++i) {
        const auto* set = table->Find(game::TextIds::StoryId(i));
        ASSERT_NE(set, nullptr) << i;
        std::istringstream words(set->textData.en);
        int count = 0;
        for (std::string word; words >> word;) {
            // Words are split at white space, and a piece with no letter or digit, such as a dash
            // standing alone, is not counted. The unsigned parameter matters: `isalnum` is
            // undefined for negative values, which bytes above 0x7F would give.
            if (std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c); })) ++count;
        }
        EXPECT_GE(count, 60) << "story" << i;
        EXPECT_LE(count, 120) << "story" << i;
    }
}

TEST_F(ShippedTable, TutorialNamesTheButtonsAsTheyAreLabelled) {
    struct MentionCase {
        std::string page;
        std::string_view label;
    };
    // Both columns are row ids. The label's text is read from the table in the language being
    // checked, so renaming a button without changing its tutorial page fails.
    const MentionCase cases[] = {
        {game::TextIds::TutoId(5), game::TextIds::IngameUndo}, {game::TextIds::TutoId(5), game::TextIds::IngameErase},
        {game::TextIds::TutoId(6), game::TextIds::MainStory},  {game::TextIds::TutoId(7), "IngameExplain"},
        {game::TextIds::TutoId(7), "ExplainShowButton"},       {game::TextIds::TutoId(7), "ExplainApply"},
    };
    for (const MentionCase& c : cases) {
        const auto* page = table->Find(c.page);
        const auto* label = table->Find(c.label);
        ASSERT_NE(page, nullptr) << c.page;
        ASSERT_NE(label, nullptr) << c.label;
        for (Language language : game::AllLanguages) {
            // The label must occur in the page letter for letter, including its capitals.
            EXPECT_NE(page->textData.In(language).find(label->textData.In(language)), std::string::npos)
                << c.page << " " << game::LanguageColumn(language) << " does not name the button \""
                << label->textData.In(language) << "\"";
        }
    }
}

TEST_F(ShippedTable, AchievementNamesAreTheChapterTitles) {
    // The list needs at least `AchieveCount` entries, as the loop indexes it by chapter. The
    // apostrophes are typographic, as the quotes test demands of the table.
    const char* names[] = {"Towards the Moon",   "The Moon on the Lake",      "A Small New Friend", "The Crying Wolf",
                           "The Cub’s Struggle", "Together Towards the Moon", "An Ominous Feeling", "The Starving Bear",
                           "The Cub’s Courage",  "Into the Dark Cave",        "The Path to the Top"};
    for (int i = 0; i < game::TextIds::AchieveCount; ++i) {
        const auto* set = table->Find(game::TextIds::TitleId(i));
        ASSERT_NE(set, nullptr) << i;
        EXPECT_EQ(set->textData.en, names[i]);
    }
}

} // namespace
