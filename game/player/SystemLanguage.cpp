// The numbering of system languages (0..43) and the ISO codes that map onto it.
#include "game/player/SystemLanguage.h"

#include <array>
#include <utility>

namespace player {

namespace {
// One entry per language of the numbering (docs/records.md lists them); 40–42 are kept for the Chinese
// variants and Hindi, 43 is "unknown".
constexpr std::pair<std::string_view, int> codes[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},  {"da", 8},
    {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17},
    {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26},
    {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31}, {"hr", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hi", 42},
};
} // namespace

int LanguageCodeFor(std::string_view iso639) {
    for (auto& [iso, code] : codes)
        if (iso == iso639) return code;
    return kUnknown;
}

} // namespace player
