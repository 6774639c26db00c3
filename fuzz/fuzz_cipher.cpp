// Fuzz target: the cipher's decode of outside text (legacy file, saved game); a decoded text enciphers back.
#include "game/player/Cipher.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const Encryption cipher;
    auto plain = cipher.DecryptData(text);
    if (plain.Ok()) {
        auto again = cipher.EncryptData(plain.text);
        if (!again.Ok() || cipher.DecryptData(again.text).text != plain.text) __builtin_trap();
    }
    return 0;
}
