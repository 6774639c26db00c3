// Loading of the text table from its TSV resource and the look-up of a text in the player's language.
#include "game/text/TextDataResource.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/text/TsvTable.h"

#include <array>
#include <string>

namespace game {

namespace {
// Keeps one shared text table and answers look-ups from it in the current language. GetTextData
// asks Instance for the table, which loads and parses the resource on first use, then finds the
// row and picks the column from the language source's code. A failed load leaves this pointer
// null, so each later look-up tries, and logs, again. Callers hold shared pointers, so SetInstance
// can swap tables while an old one is still being read.
std::shared_ptr<const TextDataResource> instance;

int DefaultLanguage() { return LanguageCodes::English; }
std::function<int()> languageSource = DefaultLanguage;

std::string Where(int lineNumber) { return std::string("TextDataResource line ") + std::to_string(lineNumber); }
} // namespace

std::optional<TextDataResource> TextDataResource::Parse(std::string_view tsv) {
    TsvTable file = ParseTsv(tsv);
    int idColumn = TsvColumn(file.header, "id");
    std::array<int, LanguageCount> columns{};
    // Set false instead of returning at once, so a single run logs every missing column.
    bool complete = idColumn >= 0;
    if (idColumn < 0) engine::Log::Error("TextDataResource: the header has no column \"id\"");
    for (Language language : AllLanguages) {
        int column = TsvColumn(file.header, LanguageColumn(language));
        columns[LanguagePosition(language)] = column;
        if (column < 0) {
            engine::Log::Error("TextDataResource: the header has no column \"" + std::string(LanguageColumn(language)) +
                               "\"");
            complete = false;
        }
    }
    if (!complete) return std::nullopt;

    TextDataResource table;
    table.textDatas.reserve(file.rows.size());
    for (const TsvRow& row : file.rows) {
        auto cell = [&row](int column) -> std::string {
            // A row may be shorter than the header. With 5 cells, column 6 gives an empty text
            // instead of reading past the end.
            return column < static_cast<int>(row.cells.size()) ? row.cells[column] : std::string();
        };
        TextDataSet set;
        set.id = cell(idColumn);
        if (set.id.empty()) {
            engine::Log::Warning(Where(row.lineNumber) + ": no identifier, row skipped");
            continue;
        }
        // Only a warning: the row is kept, and its missing translations stay empty.
        if (row.cells.size() < file.header.size()) {
            engine::Log::Warning(Where(row.lineNumber) + ": \"" + set.id + "\" has fewer cells than the header");
        }
        for (Language language : AllLanguages)
            set.textData.In(language) = cell(columns[LanguagePosition(language)]);
        table.textDatas.push_back(std::move(set));
    }
    return table;
}

std::shared_ptr<const TextDataResource> TextDataResource::Instance() {
    if (instance) return instance;
    if (auto text = engine::Resources::LoadText(ResourceName)) {
        if (auto table = Parse(*text)) instance = std::make_shared<const TextDataResource>(std::move(*table));
    }
    if (!instance) engine::Log::Error("NOT FIND TextDataResource");
    return instance;
}

void TextDataResource::SetInstance(std::shared_ptr<const TextDataResource> table) { instance = std::move(table); }

void TextDataResource::SetLanguageSource(std::function<int()> source) {
    languageSource = source ? std::move(source) : std::function<int()>(DefaultLanguage);
}

int TextDataResource::CurrentLanguageCode() { return languageSource(); }

const TextDataSet* TextDataResource::Find(std::string_view id) const {
    for (const TextDataSet& set : textDatas) {
        // A linear scan from the front, which is what makes the first of two duplicate identifiers
        // win.
        if (set.id == id) return &set;
    }
    return nullptr;
}

std::optional<std::string> TextDataResource::GetTextData(std::string_view searchID) {
    auto table = Instance();
    if (!table) return std::nullopt;
    const TextDataSet* set = table->Find(searchID);
    if (!set) return std::nullopt;
    // Returns a copy, so the text outlives the local table pointer. An empty cell is not replaced
    // by English.
    return set->textData.In(LanguageFromCode(CurrentLanguageCode()));
}

} // namespace game
