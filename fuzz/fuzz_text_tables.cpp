// Fuzz target: both text tables (the game's and the terms popup's) and the TSV reader under them.
#include "game/text/GDPRTranslationData.h"
#include "game/text/TextDataResource.h"
#include "game/text/TsvTable.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto table = game::ParseTsv(text);
    for (const auto& row : table.rows)
        for (const auto& cell : row.cells)
            (void)game::UnescapeTsvCell(cell);
    (void)game::TsvColumn(table.header, "en");
    (void)game::TextDataResource::Parse(text);
    (void)game::GDPRTranslationData::Parse(text);
    return 0;
}
