// Every character of every shipped text is drawn by the game's font for its language (SDL_ttf, real fonts).
#include "game/text/GDPRTranslationData.h"
#include "game/text/Language.h"
#include "game/text/TextDataResource.h"
#include "tests/text/TextTestSupport.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using game::FontFace;
using game::Language;

// Opens real font files once for the suite and asks SDL_ttf, code point by code point, whether the
// face chosen for a language has a glyph for the texts of the two shipped tables. The suite hooks
// own the font handles; the per-test hooks aim the resource roots at the shipped assets and drop
// the cached tables, so a test loads its table afresh. FontFor picks the face and ExpectCovered
// runs the check that the table and self-name tests share. The first test shows that the glyph
// query can also answer no, without which the other results would prove little.
constexpr const char* LatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* CjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Index of a face inside the .ttc collection. Japanese and Korean come from the same file and
// differ only in this number.
constexpr long CjkJapaneseFace = 0;
constexpr long CjkKoreanFace = 1;

class GlyphCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A fatal assertion returns from this function at once, so no font is opened when the
        // library fails to start.
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        latin = TTF_OpenFont(LatinFont, 24);
        korean = TTF_OpenFontIndex(CjkFont, 24, CjkKoreanFace);
        japanese = TTF_OpenFontIndex(CjkFont, 24, CjkJapaneseFace);
    }
    static void TearDownTestSuite() {
        // Fonts must be closed before TTF_Quit shuts the library down; a face that failed to open
        // is null and is skipped.
        for (TTF_Font* font : {latin, korean, japanese}) {
            if (font) TTF_CloseFont(font);
        }
        latin = korean = japanese = nullptr;
        TTF_Quit();
    }
    void SetUp() override {
        // The results of the open calls are checked here, so a test stops with the font's path
        // before a null font reaches the glyph query.
        ASSERT_NE(latin, nullptr) << LatinFont << ": " << TTF_GetError();
        ASSERT_NE(korean, nullptr) << CjkFont << " face 1: " << TTF_GetError();
        ASSERT_NE(japanese, nullptr) << CjkFont << " face 0: " << TTF_GetError();
        engine::Resources::SetRoots({texttest::ShippedAssets()});
        game::TextDataResource::SetInstance(nullptr);
        game::GDPRTranslationData::SetInstance(nullptr);
    }
    void TearDown() override {
        game::TextDataResource::SetInstance(nullptr);
        game::GDPRTranslationData::SetInstance(nullptr);
        engine::Resources::SetRoots({});
    }

    static TTF_Font* FontFor(Language language) {
        switch (game::FontFaceFor(language)) {
        case FontFace::Korean:
            return korean;
        case FontFace::Japanese:
            return japanese;
        case FontFace::LatinCyrillic:
            return latin;
        }
        // Reached only for a value outside the three enumerators; it gives every path a return
        // value.
        return latin;
    }

    /// Fails for each character of `text` that `font` does not draw; line breaks are layout, not glyphs.
    static void ExpectCovered(TTF_Font* font, const std::string& text, const std::string& where) {
        auto points = texttest::DecodeUtf8(text);
        // Stops before the empty optional is dereferenced. The assertion leaves only this helper,
        // so the caller's loop goes on to its next text.
        ASSERT_TRUE(points.has_value()) << where << " is not UTF-8";
        for (char32_t cp : *points) {
            if (cp == U'\n') continue;
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            // A non-fatal check, so one run lists all the missing characters of a text and not
            // just the first.
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) << where << ": no glyph for " << code;
        }
    }

    static inline TTF_Font* latin = nullptr;
    static inline TTF_Font* korean = nullptr;
    static inline TTF_Font* japanese = nullptr;
};

TEST_F(GlyphCoverage, TheCheckTellsMissingGlyphsApart) {
    // Noto Sans has no Hangul or kana; the CJK collection has no U+0178 (Latin capital Y with diaeresis).
    EXPECT_TRUE(TTF_GlyphIsProvided32(latin, U'A'));
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, U'\uD55C'));
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, U'\u3042'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(korean, U'\uD55C'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(japanese, U'\u3042'));
    EXPECT_FALSE(TTF_GlyphIsProvided32(japanese, U'\u0178'));
}

TEST_F(GlyphCoverage, EveryTextOfTheTextTableIsDrawnByItsLanguagesFont) {
    auto table = game::TextDataResource::Instance();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->textDatas.empty());
    for (const auto& set : table->textDatas) {
        for (Language language : game::AllLanguages) {
            ExpectCovered(FontFor(language), set.textData.In(language),
                          set.id + " " + std::string(game::LanguageColumn(language)));
        }
    }
}

TEST_F(GlyphCoverage, EveryTextOfTheTermsTableIsDrawnByItsLanguagesFont) {
    auto table = game::GDPRTranslationData::Instance();
    ASSERT_NE(table, nullptr);
    for (const auto& row : table->translationDataList) {
        // The two lists run in parallel: text i is in the language whose code is at i. The loop
        // ends with the shorter list.
        for (size_t i = 0; i < row.textList.size() && i < table->languageList.size(); ++i) {
            Language language = game::LanguageFromCode(table->languageList[i]);
            ExpectCovered(FontFor(language), row.textList[i], row.key + " " + std::to_string(table->languageList[i]));
        }
    }
}

TEST_F(GlyphCoverage, LanguageSelfNamesAreDrawnByBothCjkFaces) {
    // The options panel shows every self-name in every language; names outside the current font fall back to CJK.
    for (Language language : game::AllLanguages) {
        std::string name(game::LanguageSelfName(language));
        ExpectCovered(korean, name, name + " in the KR face");
        ExpectCovered(japanese, name, name + " in the JP face");
        // The Latin font is asked only about names of languages that use it; "한국어", for one, would
        // fail there.
        if (game::FontFaceFor(language) == FontFace::LatinCyrillic) ExpectCovered(latin, name, name + " in Noto Sans");
    }
}

} // namespace
