// Fuzz target: the legacy import, as a deciphered document and as a saved game's (or file's) cipher text.
#include "game/player/Cipher.h"
#include "game/player/LegacyImport.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const Encryption cipher;
    (void)player::ParseLegacyDocument(text).Describe();
    (void)player::ParseLegacyText(cipher, text);
    // The same bytes enciphered, so the document parser is reached through the decipher step too.
    if (auto enciphered = cipher.EncryptData(text); enciphered.Ok()) {
        auto result = player::ParseLegacyText(cipher, enciphered.text);
        if (result.Ok() && (result.data.highestClearedStage < 0)) __builtin_trap();
    }
    return 0;
}
