// Mapping between system-language codes, interface languages, table columns and font faces.
#include "game/text/Language.h"

namespace game {

// Turns the integer codes held outside into Language values, and a Language into its code, table
// column, self-name, font face or position. Every function here is a stateless switch or cast, so
// a code passes through LanguageFromCode once and the resulting value feeds the others. The way in
// loses information: code 99 reads as English, and LanguageCode then gives 10, not 99.
Language LanguageFromCode(int code) {
    switch (code) {
    case LanguageCodes::Korean:
        return Language::Korean;
    case LanguageCodes::Russian:
        return Language::Russian;
    case LanguageCodes::German:
        return Language::German;
    case LanguageCodes::French:
        return Language::French;
    case LanguageCodes::Spanish:
        return Language::Spanish;
    case LanguageCodes::Japanese:
        return Language::Japanese;
    default:
        return Language::English;
    }
}

int LanguageCode(Language language) {
    switch (language) {
    case Language::English:
        return LanguageCodes::English;
    case Language::Korean:
        return LanguageCodes::Korean;
    case Language::Russian:
        return LanguageCodes::Russian;
    case Language::German:
        return LanguageCodes::German;
    case Language::French:
        return LanguageCodes::French;
    case Language::Spanish:
        return LanguageCodes::Spanish;
    case Language::Japanese:
        return LanguageCodes::Japanese;
    }
    // Reached only by a value outside the seven enumerators, such as one cast from an integer;
    // without it the function would end with no return value.
    return LanguageCodes::English;
}

// Parse searches the table header for these names, so they must change together with it. Korean
// and Japanese are "kr" and "jp", not the ISO 639 "ko" and "ja".
std::string_view LanguageColumn(Language language) {
    switch (language) {
    case Language::English:
        return "en";
    case Language::Korean:
        return "kr";
    case Language::Russian:
        return "ru";
    case Language::German:
        return "de";
    case Language::French:
        return "fr";
    case Language::Spanish:
        return "es";
    case Language::Japanese:
        return "jp";
    }
    return "en";
}

std::string_view LanguageSelfName(Language language) {
    switch (language) {
    case Language::English:
        return "English";
    case Language::Korean:
        return "한국어";
    case Language::Russian:
        return "Русский";
    case Language::German:
        return "Deutsch";
    case Language::French:
        return "Français";
    case Language::Spanish:
        return "Español";
    case Language::Japanese:
        return "日本語";
    }
    return "English";
}

FontFace FontFaceFor(Language language) {
    switch (language) {
    case Language::Korean:
        return FontFace::Korean;
    case Language::Japanese:
        return FontFace::Japanese;
    default:
        return FontFace::LatinCyrillic;
    }
}

// Relies on the enumerators counting up from 0 in the order of AllLanguages; Parse indexes an
// array of LanguageCount entries with the result.
int LanguagePosition(Language language) { return static_cast<int>(language); }

} // namespace game
