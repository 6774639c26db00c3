// Language codes to columns, stored codes, self-names and font faces.
#include "game/text/Language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::FontFace;
using game::Language;

// Drives the language helpers from small tables of expected values. The first test sends stored
// codes through LanguageFromCode and on to LanguageColumn, including codes outside the seven,
// which must read as English. The round trip ties the code conversions and LanguagePosition to the
// order of AllLanguages, and the last test pins the font face and self-name.
struct CodeCase {
    int code;
    Language language;
    const char* column;
};

TEST(Language, MapsEveryCodeToItsColumn) {
    const CodeCase cases[] = {
        {10, Language::English, "en"},  {23, Language::Korean, "kr"},  {30, Language::Russian, "ru"},
        {15, Language::German, "de"},   {14, Language::French, "fr"},  {34, Language::Spanish, "es"},
        {22, Language::Japanese, "jp"}, {6, Language::English, "en"},  {0, Language::English, "en"},
        {-1, Language::English, "en"},  {40, Language::English, "en"}, {9, Language::English, "en"},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(game::LanguageFromCode(c.code), c.language) << c.code;
        // The calls are chained as a text lookup needs them: 40 is no known code, so it becomes
        // English and then "en".
        EXPECT_EQ(game::LanguageColumn(game::LanguageFromCode(c.code)), c.column) << c.code;
    }
}

TEST(Language, StoredCodesRoundTripInButtonOrder) {
    // The order is part of the expectation: index 1 must be Korean, with code 23 and position 1.
    const int codes[] = {10, 23, 30, 15, 14, 34, 22};
    for (int position = 0; position < game::LanguageCount; ++position) {
        Language language = game::AllLanguages[position];
        EXPECT_EQ(game::LanguageCode(language), codes[position]);
        EXPECT_EQ(game::LanguageFromCode(codes[position]), language);
        EXPECT_EQ(game::LanguagePosition(language), position);
    }
}

struct FaceCase {
    Language language;
    FontFace face;
    const char* selfName;
};

TEST(Language, ChoosesTheFaceAndNamesEachLanguage) {
    const FaceCase cases[] = {
        {Language::English, FontFace::LatinCyrillic, "English"},
        {Language::Korean, FontFace::Korean, "한국어"},
        {Language::Russian, FontFace::LatinCyrillic, "Русский"},
        {Language::German, FontFace::LatinCyrillic, "Deutsch"},
        {Language::French, FontFace::LatinCyrillic, "Français"},
        {Language::Spanish, FontFace::LatinCyrillic, "Español"},
        {Language::Japanese, FontFace::Japanese, "日本語"},
    };
    // Only Korean and Japanese have a face of their own; the other five share one.
    for (const FaceCase& c : cases) {
        EXPECT_EQ(game::FontFaceFor(c.language), c.face) << c.selfName;
        EXPECT_EQ(game::LanguageSelfName(c.language), c.selfName);
    }
}

} // namespace
