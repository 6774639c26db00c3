// One localised text in the seven interface languages, and one row of the text table.
#pragma once

#include "game/text/Language.h"

#include <string>

namespace game {

/// The seven translations of one text, in table-column order.
struct TextData {
    std::string en;
    std::string kr;
    std::string ru;
    std::string de;
    std::string fr;
    std::string es;
    std::string jp;

    /// The translation for `language`, exactly as stored (an empty cell stays empty).
    const std::string& In(Language language) const;
    /// The writable translation for `language`.
    std::string& In(Language language);
};

/// One row of the text table: the text identifier and its translations.
struct TextDataSet {
    std::string id;
    TextData textData;
};

} // namespace game
