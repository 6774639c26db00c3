// The system-language numbering the options record stores, and the mapping from a desktop locale to it.
#pragma once

#include <string_view>

namespace player {

/// Codes of the languages the interface distinguishes (every other code reads as English).
enum LanguageCode : int {
    kChinese = 6,
    kEnglish = 10,
    kFrench = 14,
    kGerman = 15,
    kJapanese = 22,
    kKorean = 23,
    kRussian = 30,
    kSpanish = 34,
    kUnknown = 43,
};

/// The code of an ISO 639-1 language ("en", "ko", ...); languages without a code of their own get kUnknown.
int LanguageCodeFor(std::string_view iso639);

} // namespace player
