// Fuzz target: the stored records "User" and "Option", their pieces, and a cloud copy merged into them.
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "game/player/RecordText.h"
#include "game/player/UserData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (std::string_view piece : player::SplitPieces(text)) {
        (void)player::ParseInt(piece);
        if (auto value = player::ParseDouble(piece)) (void)player::FormatDouble(*value);
    }
    static auto store = engine::MakeMemoryPrefStore();
    engine::PrefStore::SetInstance(store);
    store->DeleteAll();
    // The first half as the progress record, the rest as the options record.
    store->SetString("User", text.substr(0, size / 2));
    store->SetString("Option", text.substr(size / 2));
    UserData records;
    records.LoadData();
    if (UserData::Data().hintCount < 0 || UserData::Data().hintCount > player::maxHintCount) __builtin_trap();
    UserData::Data().LoadFireStore(text);
    if (UserData::Data().hintCount < 0 || UserData::Data().hintCount > player::maxHintCount) __builtin_trap();
    (void)UserData::Opiton().ToText();
    return 0;
}
