// The terms popup's translation table: language choice, short rows, missing rows and a missing table.
#include "game/text/GDPRTranslationData.h"
#include "game/text/Language.h"
#include "tests/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::GDPRTranslationData;

// Checks how a text is chosen from a tab-separated table: the header row lists language codes, and
// each later row holds a key and one cell per code. Tests write a table into the assets, load it
// through Instance and look up keys under different system languages. The instance and the
// language source are static, so the fixture clears them around each test to keep one test's table
// or language out of the next.
constexpr const char* TermsTable = "key\t10\t23\t22\n"
                                   "Hello\tHello\t안녕하세요\tこんにちは\n"
                                   "Short\tOnly English\n"
                                   "Middle\tEnglish\t\tJapanese\n"
                                   "Twice\tone\t하나\tいち\n"
                                   "Twice\ttwo\t둘\tに\n";

class GDPRTranslation : public ::testing::Test {
protected:
    // Drops any table loaded earlier, so Instance has to look at this test's assets.
    void SetUp() override { GDPRTranslationData::SetInstance(nullptr); }
    void TearDown() override {
        GDPRTranslationData::SetInstance(nullptr);
        GDPRTranslationData::SetSystemLanguageSource({});
    }
    static void UseSystemLanguage(int code) {
        // Captures the code by value, because the source is called after this function has
        // returned.
        GDPRTranslationData::SetSystemLanguageSource([code] { return code; });
    }
    texttest::TempAssets assets;
};

// In expected, nullopt means there is no text at all, while an empty string is a cell that exists
// but is blank.
struct TermsCase {
    int systemLanguage;
    const char* key;
    std::optional<std::string> expected;
};

TEST_F(GDPRTranslation, ResolvesEachCaseOfTheTable) {
    // Code 22 is the third column, index 2, so "Middle" gives "Japanese", while code 23 reads the
    // blank cell at index 1. "Short" has one cell, so both codes run past its end. Code 30 has no
    // column and falls back to that of 10, index 0.
    const TermsCase cases[] = {
        {10, "Hello", "Hello"},
        {23, "Hello", "안녕하세요"},
        {22, "Hello", "こんにちは"},
        // A system language without a column reads English.
        {30, "Hello", "Hello"},
        {6, "Hello", "Hello"},
        {-1, "Hello", "Hello"},
        // A row shorter than the language list has no text past its end.
        {10, "Short", "Only English"},
        {23, "Short", std::nullopt},
        {22, "Short", std::nullopt},
        {30, "Short", "Only English"},
        // An empty cell inside a row stays empty.
        {23, "Middle", ""},
        {22, "Middle", "Japanese"},
        // The first row of a key wins; keys compare exactly.
        {23, "Twice", "하나"},
        {10, "twice", std::nullopt},
        {10, "Missing", std::nullopt},
        {10, "", std::nullopt},
    };
    assets.Write("GDPR/GDPRTranslationData.tsv", TermsTable);
    auto table = GDPRTranslationData::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->languageList, (std::vector<int>{10, 23, 22}));
    for (const TermsCase& c : cases) {
        // The language changes while the table stays loaded, so the column must be chosen at each
        // lookup.
        UseSystemLanguage(c.systemLanguage);
        EXPECT_EQ(table->GetText(c.key), c.expected) << c.key << ", language " << c.systemLanguage;
        EXPECT_EQ(table->GetSystemText(c.key), c.expected) << c.key << ", language " << c.systemLanguage;
    }
}

TEST_F(GDPRTranslation, WithoutAnEnglishColumnAnUnlistedLanguageGetsNothing) {
    // This table lies at the top of the assets, not in the GDPR folder as above; both places must
    // be found.
    assets.Write("GDPRTranslationData.tsv", "key\t23\t22\nHello\t안녕하세요\tこんにちは\n");
    auto table = GDPRTranslationData::Instance();
    ASSERT_NE(table, nullptr);
    UseSystemLanguage(30);
    EXPECT_EQ(table->GetText("Hello"), std::nullopt);
    // A listed language still resolves, so the missing text for 30 comes from the lack of a column
    // 10 to fall back on.
    UseSystemLanguage(22);
    EXPECT_EQ(table->GetText("Hello"), "こんにちは");
}

TEST_F(GDPRTranslation, ATableWithoutLanguagesGivesNothing) {
    GDPRTranslationData empty;
    // The row has a text, but with an empty language list no column can be matched to it.
    empty.translationDataList.push_back({"Hello", {"Hello"}});
    EXPECT_EQ(empty.GetText("Hello"), std::nullopt);
}

TEST_F(GDPRTranslation, MissingTableWarnsOnEveryAttempt) {
    texttest::LogCapture log;
    EXPECT_EQ(GDPRTranslationData::Instance(), nullptr);
    // A failed load is not remembered: this call tries and warns again, and the one after the file
    // is written succeeds.
    EXPECT_EQ(GDPRTranslationData::Instance(), nullptr);
    EXPECT_EQ(log.Count("[WARN] GDPRTranslationData has not been created"), 2);
    assets.Write("GDPRTranslationData.tsv", TermsTable);
    EXPECT_NE(GDPRTranslationData::Instance(), nullptr);
}

TEST_F(GDPRTranslation, AHeaderThatIsNotLanguageCodesGivesNoTable) {
    // In turn: a wrong first cell, letters for codes, a digit followed by a letter, an empty code,
    // and no header at all, where the "Hello" row is read as the header.
    const char* headers[] = {"id\t10\t23\n", "key\ten\tkr\n", "key\t10\t2x\n", "key\t10\t\n", ""};
    for (const char* header : headers) {
        EXPECT_FALSE(GDPRTranslationData::Parse(std::string(header) + "Hello\ta\tb\n").has_value()) << header;
    }
}

TEST_F(GDPRTranslation, TheShippedTableHasEveryTextInEveryLanguage) {
    // Points the resources at the shipped assets instead of the test's temporary ones.
    engine::Resources::SetRoots({texttest::ShippedAssets()});
    auto table = GDPRTranslationData::Instance();
    ASSERT_NE(table, nullptr);
    for (game::Language language : game::AllLanguages) {
        EXPECT_NE(std::find(table->languageList.begin(), table->languageList.end(), game::LanguageCode(language)),
                  table->languageList.end())
            << game::LanguageColumn(language);
    }
    // Without this an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(table->translationDataList.empty());
    for (const auto& row : table->translationDataList) {
        // Equal sizes rule out both short rows, which would lack a text, and extra cells, which no
        // language could reach.
        ASSERT_EQ(row.textList.size(), table->languageList.size()) << row.key;
        for (int code : table->languageList) {
            UseSystemLanguage(code);
            auto text = table->GetText(row.key);
            // Must be an ASSERT, since the next line dereferences the optional.
            ASSERT_TRUE(text.has_value()) << row.key << ", language " << code;
            EXPECT_FALSE(text->empty()) << row.key << ", language " << code;
        }
    }
}

} // namespace
