// Loading of the terms popup's translation table and its look-up by the device's system language.
#include "game/text/GDPRTranslationData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/text/Language.h"
#include "game/text/TsvTable.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {
// Parses the consent texts into one column per language and finds a text by key for the system
// language. The header's codes fill languageList and the cells after a row's key fill textList, so
// one index serves both. Instance loads the table on first use and shares it read-only, while the
// language is asked for again at each look-up.
std::shared_ptr<const GDPRTranslationData> instance;

int DefaultSystemLanguage() { return LanguageCodes::English; }
std::function<int()> systemLanguageSource = DefaultSystemLanguage;

std::optional<int> ParseCode(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must span the whole cell: "23" is accepted, while "23a" and an empty cell are
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
} // namespace

std::optional<GDPRTranslationData> GDPRTranslationData::Parse(std::string_view tsv) {
    TsvTable file = ParseTsv(tsv);
    if (file.header.empty() || file.header.front() != "key") {
        engine::Log::Error("GDPRTranslationData: the header does not start with \"key\"");
        return std::nullopt;
    }
    GDPRTranslationData table;
    for (size_t i = 1; i < file.header.size(); ++i) {
        auto code = ParseCode(file.header[i]);
        // One bad code rejects the whole table, since skipping its column would put later texts
        // under the wrong language.
        if (!code) {
            engine::Log::Error("GDPRTranslationData: header column \"" + file.header[i] + "\" is not a language code");
            return std::nullopt;
        }
        table.languageList.push_back(*code);
    }
    for (TsvRow& row : file.rows) {
        if (row.cells.front().empty()) {
            engine::Log::Warning("GDPRTranslationData line " + std::to_string(row.lineNumber) + ": no key, skipped");
            continue;
        }
        TranslationData data;
        data.key = std::move(row.cells.front());
        data.textList.assign(std::make_move_iterator(row.cells.begin() + 1), std::make_move_iterator(row.cells.end()));
        table.translationDataList.push_back(std::move(data));
    }
    return table;
}

std::shared_ptr<const GDPRTranslationData> GDPRTranslationData::Instance() {
    // Only a successful load is kept, so after a failure the next call tries again.
    if (instance) return instance;
    if (auto text = engine::Resources::LoadText(ResourceName)) {
        if (auto table = Parse(*text)) instance = std::make_shared<const GDPRTranslationData>(std::move(*table));
    }
    if (!instance) engine::Log::Warning("GDPRTranslationData has not been created");
    return instance;
}

void GDPRTranslationData::SetInstance(std::shared_ptr<const GDPRTranslationData> table) { instance = std::move(table); }

void GDPRTranslationData::SetSystemLanguageSource(std::function<int()> source) {
    // An empty source is replaced by the default, so GetText can call it unchecked.
    systemLanguageSource = source ? std::move(source) : std::function<int()>(DefaultSystemLanguage);
}

std::optional<std::string> GDPRTranslationData::GetText(std::string_view key) const {
    int language = systemLanguageSource();
    auto column = std::find(languageList.begin(), languageList.end(), language);
    if (column == languageList.end())
        column = std::find(languageList.begin(), languageList.end(), LanguageCodes::English);
    if (column == languageList.end()) return std::nullopt;
    // With the header "key, 23, 10" and the row "title, A, B", language 10 gives position 1 and
    // the text "B".
    size_t position = static_cast<size_t>(column - languageList.begin());
    for (const TranslationData& data : translationDataList) {
        if (data.key != key) continue;
        // English stands in only for a missing column; a row too short for the chosen column
        // yields no text. The first row with the key decides, even if it is repeated.
        if (position >= data.textList.size()) return std::nullopt;
        return data.textList[position];
    }
    return std::nullopt;
}

std::optional<std::string> GDPRTranslationData::GetSystemText(std::string_view key) const { return GetText(key); }

} // namespace game
