// Look-up rules of the text table, through the real loader on temporary table files and the shipped table.
#include "game/text/TextDataResource.h"
#include "game/text/TextIds.h"
#include "tests/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::TextDataResource;

// Tests how GetTextData turns an identifier and the current language code into a text, mostly on
// this small table written to a temporary folder. The fixture drops the cached table before and
// after each test, so the first lookup runs the real loader and later ones reuse its result. The
// language comes from a replaceable source that is asked again at each lookup. Other tests cover a
// missing file, a header without one language, a replaced instance and the shipped table.
constexpr const char* LookupTable =
    "id\ten\tkr\tru\tde\tfr\tes\tjp\n"
    "Probe\ten-probe\tkr-probe\tru-probe\tde-probe\tfr-probe\tes-probe\tjp-probe\n"
    "Twice\tfirst-en\tfirst-kr\tfirst-ru\tfirst-de\tfirst-fr\tfirst-es\tfirst-jp\n"
    "Twice\tsecond-en\tsecond-kr\tsecond-ru\tsecond-de\tsecond-fr\tsecond-es\tsecond-jp\n"
    "Blank\ten-blank\t\tru-blank\t\t\t\t\n"
    "NoEnglish\t\tkr-only\t\t\t\t\t\n";

class TextLookup : public ::testing::Test {
protected:
    // Without this, a table cached by an earlier test would be returned and the file written by
    // this test never read.
    void SetUp() override { TextDataResource::SetInstance(nullptr); }
    void TearDown() override {
        TextDataResource::SetInstance(nullptr);
        TextDataResource::SetLanguageSource({});
    }
    static void UseLanguage(int code) {
        // Captured by value, because the source is called after this helper has returned.
        TextDataResource::SetLanguageSource([code] { return code; });
    }
    texttest::TempAssets assets;
};

// An expected nullopt means that no row was found, while an empty string means that the row exists
// but its cell is blank.
struct LookupCase {
    const char* id;
    int language;
    std::optional<std::string> expected;
};

TEST_F(TextLookup, ResolvesEachCaseOfTheTable) {
    const LookupCase cases[] = {
        {"Probe", 10, "en-probe"},
        {"Probe", 23, "kr-probe"},
        {"Probe", 30, "ru-probe"},
        {"Probe", 15, "de-probe"},
        {"Probe", 14, "fr-probe"},
        {"Probe", 34, "es-probe"},
        {"Probe", 22, "jp-probe"},
        // Codes outside the seven read English.
        {"Probe", 6, "en-probe"},
        {"Probe", 0, "en-probe"},
        {"Probe", -1, "en-probe"},
        {"Probe", 11, "en-probe"},
        {"Probe", 24, "en-probe"},
        {"Probe", 9999, "en-probe"},
        // The first row of an identifier wins.
        {"Twice", 10, "first-en"},
        {"Twice", 22, "first-jp"},
        // Identifiers compare exactly and case-sensitively.
        {"probe", 10, std::nullopt},
        {"PROBE", 10, std::nullopt},
        {"Probe ", 10, std::nullopt},
        {" Probe", 10, std::nullopt},
        {"Prob", 10, std::nullopt},
        // A missing row gives nothing; an empty cell gives an empty text, not the English one.
        {"Missing", 10, std::nullopt},
        {"", 10, std::nullopt},
        {"Blank", 10, "en-blank"},
        {"Blank", 23, ""},
        {"Blank", 15, ""},
        {"Blank", 22, ""},
        {"Blank", 30, "ru-blank"},
        {"NoEnglish", 10, ""},
        {"NoEnglish", 6, ""},
        {"NoEnglish", 23, "kr-only"},
    };
    // The file must be written before the first lookup. That lookup loads the table, and the
    // remaining cases reuse it with another language.
    assets.Write("text/TextDataResource.tsv", LookupTable);
    for (const LookupCase& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(TextDataResource::GetTextData(c.id), c.expected) << "id \"" << c.id << "\", language " << c.language;
    }
}

TEST_F(TextLookup, FollowsALanguageChangeAtTheNextLookup) {
    assets.Write("text/TextDataResource.tsv", LookupTable);
    int language = 10;
    // Captured by reference, so a plain assignment to the variable changes the language of the
    // next lookup without reloading the table.
    TextDataResource::SetLanguageSource([&language] { return language; });
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "en-probe");
    language = 22;
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "jp-probe");
    language = 30;
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "ru-probe");
}

TEST_F(TextLookup, DefaultsToEnglishWithoutALanguageSource) {
    assets.Write("text/TextDataResource.tsv", LookupTable);
    // Japanese is set first, so the English result below must come from clearing the source and
    // not from a default that was never changed.
    UseLanguage(22);
    TextDataResource::SetLanguageSource({});
    EXPECT_EQ(TextDataResource::CurrentLanguageCode(), 10);
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "en-probe");
}

TEST_F(TextLookup, MissingTableLogsOnEveryAttemptAndLoadsOnceItExists) {
    texttest::LogCapture log;
    EXPECT_EQ(TextDataResource::Instance(), nullptr);
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), std::nullopt);
    // Instance and GetTextData each tried to load the table, hence two messages. The next line
    // shows that both were logged as errors.
    EXPECT_EQ(log.Count("NOT FIND TextDataResource"), 2);
    EXPECT_EQ(log.Count("[ERROR] NOT FIND TextDataResource"), 2);

    assets.Write("text/TextDataResource.tsv", LookupTable);
    // A failed load is not remembered: once the file exists, the next lookup reads it, and the
    // message count stays at 2.
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "en-probe");
    EXPECT_EQ(log.Count("NOT FIND TextDataResource"), 2);
}

TEST_F(TextLookup, AMissingRowLogsNothing) {
    assets.Write("text/TextDataResource.tsv", LookupTable);
    texttest::LogCapture log;
    EXPECT_EQ(TextDataResource::GetTextData("Missing"), std::nullopt);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(TextLookup, KeepsTheLoadedTableUntilReplaced) {
    assets.Write("text/TextDataResource.tsv", LookupTable);
    auto first = TextDataResource::Instance();
    ASSERT_NE(first, nullptr);
    // With the file gone, only the cached instance can answer, and the same pointer must come
    // back.
    std::filesystem::remove_all(assets.dir / "text");
    EXPECT_EQ(TextDataResource::Instance(), first);
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "en-probe");

    auto replacement = std::make_shared<TextDataResource>();
    // The texts follow the column order, so the first one is English.
    replacement->textDatas.push_back({"Probe", {"new-en", "", "", "", "", "", ""}});
    TextDataResource::SetInstance(replacement);
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), "new-en");
}

TEST_F(TextLookup, AHeaderWithoutALanguageColumnGivesNoTable) {
    texttest::LogCapture log;
    // Both the header and the row lack the last column, so the row matches its header and the
    // missing "jp" is what stops the load.
    assets.Write("text/TextDataResource.tsv", "id\ten\tkr\tru\tde\tfr\tes\n"
                                              "Probe\ten-probe\tkr-probe\tru-probe\tde-probe\tfr-probe\tes-probe\n");
    EXPECT_EQ(TextDataResource::GetTextData("Probe"), std::nullopt);
    // A single lookup gives one message naming the column and one saying that the table was not
    // found.
    EXPECT_EQ(log.Count("no column \"jp\""), 1);
    EXPECT_EQ(log.Count("NOT FIND TextDataResource"), 1);
}

struct ShippedCase {
    int language;
    const char* yes;
};

TEST_F(TextLookup, ReadsTheShippedTableByLanguage) {
    // This must come before the first lookup, since the table is read once and then kept.
    engine::Resources::SetRoots({texttest::ShippedAssets()});
    const ShippedCase cases[] = {{10, "Yes"}, {23, "예"}, {30, "Да"},   {15, "Ja"},
                                 {14, "Oui"}, {34, "Sí"}, {22, "はい"}, {6, "Yes"}};
    for (const ShippedCase& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(TextDataResource::GetTextData(game::TextIds::OptionResetYes), c.yes) << "language " << c.language;
    }
}

TEST_F(TextLookup, BuildsPageIdentifiersWithoutLeadingZeros) {
    EXPECT_EQ(game::TextIds::TitleId(0), "title0");
    EXPECT_EQ(game::TextIds::StoryId(11), "story11");
    EXPECT_EQ(game::TextIds::TutoId(1), "tuto01");
    // The zero is a fixed part of the prefix and not padding, so page 10 becomes "tuto010" and not
    // "tuto10".
    EXPECT_EQ(game::TextIds::TutoId(10), "tuto010");
    EXPECT_EQ(game::TextIds::AchieveDescId(10), "AchieveDesc10");

    engine::Resources::SetRoots({texttest::ShippedAssets()});
    EXPECT_TRUE(TextDataResource::GetTextData("title0").has_value());
    EXPECT_TRUE(TextDataResource::GetTextData("story0").has_value());
    // Identifiers are compared as text, so "title00" does not find the row "title0".
    EXPECT_FALSE(TextDataResource::GetTextData("title00").has_value());
}

} // namespace
