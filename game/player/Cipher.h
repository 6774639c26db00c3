// The cipher of the earlier storage format: AES-256-ECB with PKCS#7 padding, carried as standard Base64.
#pragma once

#include <string>
#include <string_view>

namespace player {

/// Why a cipher operation could not give a text.
enum class CipherFailure {
    None,
    InvalidKey,     // the key setting is not 32 bytes
    InvalidBase64,  // the enciphered text is not standard Base64
    InvalidLength,  // the cipher bytes are empty or not a multiple of 16
    InvalidPadding, // the final block does not end in valid PKCS#7 padding (often a wrong key)
    InvalidUtf8,    // the plain text is not valid UTF-8
    CipherError,    // OpenSSL refused the operation for another reason
};

/// Short English name of a failure, for log lines.
std::string_view CipherFailureName(CipherFailure failure);

/// The outcome of one cipher operation: the text, or the reason there is none.
struct CipherResult {
    std::string text;
    CipherFailure failure = CipherFailure::None;

    /// Whether the operation produced `text`.
    bool Ok() const { return failure == CipherFailure::None; }
};

} // namespace player

/// Converts between plain UTF-8 text and the enciphered Base64 form of the earlier storage format.
/// Keeps only its key; each call builds a fresh cipher context.
class Encryption {
public:
    /// The key the release ships with (32 decimal digits, used as 32 key bytes).
    static constexpr std::string_view defaultKey = "51420936184702593816470259318470";
    /// Environment variable that overrides the key setting.
    static constexpr const char* keyVariable = "SUDOKU_LEGACY_KEY";

    /// The key setting: `SUDOKU_LEGACY_KEY` when set and not empty, otherwise `defaultKey`.
    static std::string KeySetting();

    /// A cipher with the key setting.
    Encryption();
    /// A cipher with the given key (its bytes are the AES key; it must be 32 bytes long).
    explicit Encryption(std::string key);

    /// UTF-8 text to Base64 of its AES-256-ECB/PKCS#7 cipher bytes (no line breaks).
    player::CipherResult EncryptData(std::string_view toEncrypt) const;
    /// Base64 cipher text back to the UTF-8 plain text; every malformed input is a failure value.
    player::CipherResult DecryptData(std::string_view toDecrypt) const;

private:
    std::string key;
};
