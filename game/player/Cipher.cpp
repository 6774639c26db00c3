// AES-256-ECB/PKCS#7 through OpenSSL's EVP interface, with a strict Base64 reader and a UTF-8 check.
#include "game/player/Cipher.h"

#include "engine/core/Utf8.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using player::CipherFailure;
using player::CipherResult;

namespace {

// Encrypts UTF-8 text to Base64 and reverses it, reporting every outcome as a CipherResult.
// Encryption runs key check, UTF-8 check, cipher, then Base64; decryption runs key check, Base64,
// length check, cipher with padding check, then UTF-8 check. The first step that fails ends the
// call and names its own reason, so the order decides which failure a caller sees. The only state
// is the key fixed at construction, and ECB uses no initialisation vector, so equal text under an
// equal key gives equal output.
constexpr std::size_t keyBytes = 32;
constexpr std::size_t blockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is the character's six-bit value, or -1 for anything outside the alphabet. '=' also
// gives -1, which lets the decoder reject it wherever it is not trailing padding.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard Base64 with padding. White space is skipped, as the earlier format's reader did; anything else
// outside the alphabet, a length that is not a multiple of four or misplaced '=' is a failure.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(c)) compact.push_back(c);
    // Counted after white space is dropped, so line breaks in the text do not affect the check.
    // Empty text passes and decodes to no bytes.
    if (compact.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Counting goes up to three so that "A===" is recognised as having too much padding; stopping
    // at two would hide the third sign.
    while (padding < compact.size() && padding < 3 && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2) return std::nullopt;
    for (std::size_t i = 0; i + padding < compact.size(); ++i)
        if (Base64Value(compact[i]) < 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(compact.size() / 4 * 3);
    // Each group of four characters packs into 24 bits, highest first. "TWE=" has the values 19,
    // 22 and 4, which give 0x4D6100; three digits yield the two bytes 0x4D and 0x61.
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        unsigned value = 0;
        int digits = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = compact[i + j];
            if (c == '=') break;
            value |= unsigned(Base64Value(c)) << (18 - 6 * j);
            ++digits;
        }
        if (digits < 4 && i + 4 != compact.size()) return std::nullopt;
        bytes.push_back((unsigned char)(value >> 16));
        if (digits > 2) bytes.push_back((unsigned char)(value >> 8));
        if (digits > 3) bytes.push_back((unsigned char)value);
    }
    return bytes;
}

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
    // Every started group of three bytes takes four characters, so 16 bytes need 24.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // The call also writes a terminating zero, which lands on the string's own terminator, and
    // returns the length without it.
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    text.resize(std::size_t(written));
    return text;
}

CipherResult Failure(CipherFailure failure) { return CipherResult{{}, failure}; }

} // namespace

std::string_view player::CipherFailureName(CipherFailure failure) {
    switch (failure) {
    case CipherFailure::None:
        return "none";
    case CipherFailure::InvalidKey:
        return "the key setting is not 32 bytes";
    case CipherFailure::InvalidBase64:
        return "not valid Base64";
    case CipherFailure::InvalidLength:
        return "cipher length is not a positive multiple of 16";
    case CipherFailure::InvalidPadding:
        return "invalid padding (wrong key or damaged data)";
    case CipherFailure::InvalidUtf8:
        return "text is not valid UTF-8";
    case CipherFailure::CipherError:
        return "cipher error";
    }
    return "unknown";
}

std::string Encryption::KeySetting() {
    // An empty variable counts as unset, so it cannot replace the default with an empty key.
    const char* value = std::getenv(keyVariable);
    if (value != nullptr && *value != '\0') return value;
    return std::string(defaultKey);
}

// The environment is read once here; changing the variable later does not affect an existing
// object.
Encryption::Encryption() : key(KeySetting()) {}

Encryption::Encryption(std::string key) : key(std::move(key)) {}

CipherResult Encryption::EncryptData(std::string_view toEncrypt) const {
    // OpenSSL reads 32 bytes from the key pointer without knowing the string's length, so the size
    // must be checked before the pointer is handed over.
    if (key.size() != keyBytes) return Failure(CipherFailure::InvalidKey);
    if (!engine::IsValidUtf8(toEncrypt)) return Failure(CipherFailure::InvalidUtf8);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return Failure(CipherFailure::CipherError);
    auto keyData = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyData, nullptr) != 1)
        return Failure(CipherFailure::CipherError);
    // PKCS#7 adds 1 to 16 bytes, so a 16-byte text grows to 32. One spare block covers every case.
    std::vector<unsigned char> out(toEncrypt.size() + blockBytes);
    int written = 0;
    int finalWritten = 0;
    // Update writes the full blocks and Final puts the padded last block right behind them, hence
    // the offset by the count written so far.
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(toEncrypt.data()),
                          int(toEncrypt.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        return Failure(CipherFailure::CipherError);
    // The buffer is usually larger than the output: 5 bytes of text reserve 21 but produce 16.
    out.resize(std::size_t(written + finalWritten));
    return CipherResult{EncodeBase64(out), CipherFailure::None};
}

CipherResult Encryption::DecryptData(std::string_view toDecrypt) const {
    if (key.size() != keyBytes) return Failure(CipherFailure::InvalidKey);
    auto bytes = DecodeBase64(toDecrypt);
    if (!bytes) return Failure(CipherFailure::InvalidBase64);
    // Empty text is valid Base64, so it is turned away here; padded cipher output has at least one
    // block.
    if (bytes->empty() || bytes->size() % blockBytes != 0) return Failure(CipherFailure::InvalidLength);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return Failure(CipherFailure::CipherError);
    auto keyData = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyData, nullptr) != 1)
        return Failure(CipherFailure::CipherError);
    std::vector<unsigned char> out(bytes->size() + blockBytes);
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(context.get(), out.data(), &written, bytes->data(), int(bytes->size())) != 1)
        return Failure(CipherFailure::CipherError);
    // Final examines the padding of the last block, which Update held back. A wrong key usually
    // shows up here, but can by chance leave valid padding, in which case the UTF-8 check may
    // still catch it.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        return Failure(CipherFailure::InvalidPadding);
    // The two counts leave out the padding, so the text ends where the original did.
    std::string text(reinterpret_cast<const char*>(out.data()), std::size_t(written + finalWritten));
    if (!engine::IsValidUtf8(text)) return Failure(CipherFailure::InvalidUtf8);
    return CipherResult{std::move(text), CipherFailure::None};
}
