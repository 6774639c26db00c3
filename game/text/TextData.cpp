// Column access of a text's translations by language.
#include "game/text/TextData.h"

namespace game {

// Picks the member that holds a language's translation, falling back to English for a value
// outside the enumerators.
std::string& TextData::In(Language language) {
    switch (language) {
    case Language::English:
        return en;
    case Language::Korean:
        return kr;
    case Language::Russian:
        return ru;
    case Language::German:
        return de;
    case Language::French:
        return fr;
    case Language::Spanish:
        return es;
    case Language::Japanese:
        return jp;
    }
    return en;
}

// The writable overload only selects a member and changes nothing, so dropping const for the call
// modifies no object.
const std::string& TextData::In(Language language) const { return const_cast<TextData*>(this)->In(language); }

} // namespace game
