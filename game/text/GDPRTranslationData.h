// The terms popup's own translation table: rows of a key and one text per listed system-language code.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One row: the key and its texts, one per entry of `GDPRTranslationData::languageList` (a row may hold fewer).
struct TranslationData {
    std::string key;
    std::vector<std::string> textList;
};

/// The table, loaded from the resource "GDPRTranslationData" (assets/text/GDPRTranslationData.tsv, header
/// `key` followed by the system-language codes of the columns).
class GDPRTranslationData {
public:
    /// Name of the table's resource.
    static constexpr std::string_view ResourceName = "GDPRTranslationData";

    /// System-language codes, one per text column.
    std::vector<int> languageList;
    /// The rows in file order; the first row of a key wins.
    std::vector<TranslationData> translationDataList;

    /// The table in use: the kept one, else loaded from the resource and kept. With no table, logs a warning
    /// that the table has not been created and returns null; the next call tries again.
    static std::shared_ptr<const GDPRTranslationData> Instance();
    /// Replaces the table in use; null makes the next read load the resource again.
    static void SetInstance(std::shared_ptr<const GDPRTranslationData> table);

    /// Sets where the device's system-language code comes from; an empty function restores English (10).
    static void SetSystemLanguageSource(std::function<int()> source);

    /// The text of the first row `key` in the device's language when the table lists it, else in English (10).
    /// Nothing when the language has no column, the key has no row, or the row has no text at that column.
    std::optional<std::string> GetText(std::string_view key) const;
    /// The same as `GetText`.
    std::optional<std::string> GetSystemText(std::string_view key) const;

    /// Builds a table from the text of a TSV file; logs each problem and returns nothing when the header is
    /// not `key` followed by decimal language codes. Rows without a key are skipped.
    static std::optional<GDPRTranslationData> Parse(std::string_view tsv);
};

} // namespace game
