// The game's localised text table and the static look-up of a text in the player's language.
#pragma once

#include "game/text/TextData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The text table: rows of an identifier and seven translations, loaded from the resource "TextDataResource"
/// (assets/text/TextDataResource.tsv, header `id en kr ru de fr es jp`).
class TextDataResource {
public:
    /// Name of the table's resource.
    static constexpr std::string_view ResourceName = "TextDataResource";

    /// The rows in file order; the first row of an identifier wins.
    std::vector<TextDataSet> textDatas;

    /// The table in use: the kept one, else loaded from the resource and kept. With no table, logs
    /// "NOT FIND TextDataResource" and returns null; the next call tries again.
    static std::shared_ptr<const TextDataResource> Instance();
    /// Replaces the table in use; null makes the next read load the resource again.
    static void SetInstance(std::shared_ptr<const TextDataResource> table);

    /// The text of row `searchID` (exact, case-sensitive) in the current language, or nothing when the table
    /// or the row is missing. The cell is returned as stored: an empty cell gives an empty text.
    static std::optional<std::string> GetTextData(std::string_view searchID);

    /// Sets where the current language code comes from (the options record); read at every look-up.
    /// An empty function restores the default, English (10).
    static void SetLanguageSource(std::function<int()> source);
    /// The current language code as the language source reports it.
    static int CurrentLanguageCode();

    /// Builds a table from the text of a TSV file; logs each problem and returns nothing when the header
    /// lacks a column. Short rows get empty cells, rows without an identifier are skipped.
    static std::optional<TextDataResource> Parse(std::string_view tsv);

    /// The first row with identifier `id`, or null.
    const TextDataSet* Find(std::string_view id) const;
};

} // namespace game
