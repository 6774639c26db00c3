// The seven interface languages, their system-language codes, table columns, self-names and font faces.
#pragma once

#include <array>
#include <string_view>

namespace game {

/// An interface language; the order is the column order of the text table (en kr ru de fr es jp).
enum class Language { English, Korean, Russian, German, French, Spanish, Japanese };

/// The font face that draws a language: Noto Sans for Latin and Cyrillic, the KR or JP face of Noto Sans CJK
/// (the values are stable: the app passes them on as integers).
enum class FontFace { LatinCyrillic = 0, Korean = 1, Japanese = 2 };

/// Number of interface languages.
inline constexpr int LanguageCount = 7;

/// Every language in table-column order.
inline constexpr std::array<Language, LanguageCount> AllLanguages{
    Language::English, Language::Korean,  Language::Russian, Language::German,
    Language::French,  Language::Spanish, Language::Japanese};

/// System-language codes as stored in the options record.
namespace LanguageCodes {
inline constexpr int English = 10;
inline constexpr int Korean = 23;
inline constexpr int Russian = 30;
inline constexpr int German = 15;
inline constexpr int French = 14;
inline constexpr int Spanish = 34;
inline constexpr int Japanese = 22;
} // namespace LanguageCodes

/// The language for a system-language code; every code outside the seven reads as English.
Language LanguageFromCode(int code);

/// The system-language code stored for a language (10, 23, 30, 15, 14, 34, 22).
int LanguageCode(Language language);

/// The text table's column name for a language: "en", "kr", "ru", "de", "fr", "es", "jp".
std::string_view LanguageColumn(Language language);

/// The language's name in itself ("English", "한국어", "Русский", ...), shown on the language buttons.
std::string_view LanguageSelfName(Language language);

/// The face that draws texts of a language: Korean → KR face, Japanese → JP face, others → Latin/Cyrillic.
FontFace FontFaceFor(Language language);

/// Position of a language in `AllLanguages` (0 English … 6 Japanese), also the language button's position.
int LanguagePosition(Language language);

} // namespace game
