// The legacy cipher against OpenSSL's own command line, its block-level properties and every malformed input.
#include "game/player/Cipher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

using player::CipherFailure;

namespace {

const std::string testKey(Encryption::defaultKey);

// Opens in binary mode so that line ends and control bytes reach the cipher unchanged. A file that
// cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// EVP_DecodeBlock counts the bytes that stand for '=' padding as output, so they are taken off
// afterwards. One cipher block is 24 characters ending in "==": the call returns 18 and the result
// is cut to 16.
std::vector<unsigned char> Base64Bytes(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    EXPECT_GE(n, 0);
    std::size_t size = std::size_t(n);
    if (text.size() >= 1 && text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

std::string ToBase64(const std::string& bytes) {
    // Four characters for every started group of three bytes, plus one for the terminating NUL
    // that EVP_EncodeBlock writes. For 17 bytes that is 24 + 1. The returned count leaves out the
    // NUL, so the resize below drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(std::size_t(n));
    return out;
}

// Raw AES-256-ECB of whole blocks, without padding: lets a test build any final block it wants.
std::string RawEncipher(const std::string& key, const std::string& blocks) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // The key must hold at least 32 bytes, because OpenSSL reads that many for AES-256 and is told
    // no length.
    EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       nullptr);
    // Without this, OpenSSL would append its own valid padding block and the hand-made final block
    // would no longer be last. With padding off, the input must be a multiple of 16 bytes or the
    // final call fails.
    EVP_CIPHER_CTX_set_padding(context, 0);
    std::string out(blocks.size() + 16, '\0');
    int n = 0, m = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(blocks.data()), int(blocks.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(context);
    out.resize(std::size_t(n + m));
    return out;
}

// A block of text followed by explicit pad bytes, enciphered raw.
std::string WithPad(const std::string& text, const std::string& pad) {
    // Text and pad together must fill whole blocks of 16 bytes, for example 15 bytes of text with
    // one pad byte, or 14 with two.
    return ToBase64(RawEncipher(testKey, text + pad));
}

} // namespace

TEST(Cipher, MatchesOpensslCommandLineVectors) {
    std::ifstream vectors(CIPHER_VECTOR_FILE);
    ASSERT_TRUE(vectors) << "missing " << CIPHER_VECTOR_FILE << ": run through ctest (the openssl fixture makes it)";
    Encryption cipher(testKey);
    std::string line;
    int checked = 0;
    // Each line holds a file name and the expected Base64, separated by white space. The plain
    // text is read from the file of that name.
    while (std::getline(vectors, line)) {
        std::istringstream fields(line);
        std::string name, expected;
        fields >> name >> expected;
        std::string plain = ReadFile(std::string(CIPHER_VECTOR_DIR) + "/" + name);
        SCOPED_TRACE(name);
        auto encrypted = cipher.EncryptData(plain);
        ASSERT_TRUE(encrypted.Ok());
        // The texts can be compared exactly because ECB takes no random starting value: the same
        // key and plain text give the same cipher text each time.
        EXPECT_EQ(encrypted.text, expected);
        auto decrypted = cipher.DecryptData(expected);
        ASSERT_TRUE(decrypted.Ok()) << player::CipherFailureName(decrypted.failure);
        EXPECT_EQ(decrypted.text, plain);
        ++checked;
    }
    // Keeps an empty or cut vector file from passing without having compared anything.
    EXPECT_GE(checked, 3);
}

// The format's own edge cases: sizes, ECB block independence, round trips of any text.
TEST(Cipher, FormatEdgeCases) {
    Encryption cipher(testKey);
    struct Case {
        std::string name;
        std::string plain;
        // A zero in this field or the next means no fixed figure: the Base64 length goes unchecked
        // and the byte count is worked out from the plain text.
        std::size_t base64Length;
        std::size_t cipherBytes;
    };
    const std::vector<Case> cases = {
        {"empty text is one block of padding", "", 24, 16},
        {"one byte", "a", 24, 16},
        {"fifteen bytes", "123456789012345", 24, 16},
        {"sixteen bytes gain a whole padding block", "1234567890123456", 44, 32},
        {"seventeen bytes", "12345678901234567", 44, 32},
        {"korean text", "달빛 호수와 작은 친구", 0, 0},
        {"emoji and accents", "🌕 Lune — ça marche", 0, 0},
        {"control characters", "tab\tnew\nline\r\n\x01", 0, 0},
        {"long text", std::string(1000, 'x') + "끝", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto encrypted = cipher.EncryptData(c.plain);
        ASSERT_TRUE(encrypted.Ok());
        EXPECT_EQ(encrypted.text.find('\n'), std::string::npos);
        if (c.base64Length != 0) {
            EXPECT_EQ(encrypted.text.size(), c.base64Length);
        }
        // Padding adds between 1 and 16 bytes, so the size goes up to the next multiple of 16 even
        // when it is already one: 15 becomes 16, and 16 becomes 32. The size counts UTF-8 bytes,
        // not characters.
        std::size_t expectedBytes = c.cipherBytes != 0 ? c.cipherBytes : (c.plain.size() / 16 + 1) * 16;
        EXPECT_EQ(Base64Bytes(encrypted.text).size(), expectedBytes);
        auto decrypted = cipher.DecryptData(encrypted.text);
        ASSERT_TRUE(decrypted.Ok()) << player::CipherFailureName(decrypted.failure);
        EXPECT_EQ(decrypted.text, c.plain);
    }
}

TEST(Cipher, IdenticalAlignedBlocksGiveIdenticalCipherBlocks) {
    Encryption cipher(testKey);
    auto encrypted = cipher.EncryptData("ABCDEFGHIJKLMNOPABCDEFGHIJKLMNOP");
    ASSERT_TRUE(encrypted.Ok());
    auto bytes = Base64Bytes(encrypted.text);
    // Two equal blocks of 16 letters, then a third block that is padding alone.
    ASSERT_EQ(bytes.size(), 48u);
    // ECB enciphers each block on its own, so equal plain blocks stay equal. The padding block
    // differs from the letters and must differ here too.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 16, bytes.begin() + 16));
    EXPECT_FALSE(std::equal(bytes.begin(), bytes.begin() + 16, bytes.begin() + 32));
}

TEST(Cipher, MalformedInputsAreFailureValues) {
    Encryption cipher(testKey);
    // The text is 14 bytes, hence one block and 24 Base64 characters. Cut to 23 characters it is
    // broken Base64; cut to 20 it is valid Base64 for 15 bytes, which fails on length instead.
    std::string good = cipher.EncryptData("<stage_datas/>").text;
    std::string otherKey = "98765432109876543210987654321098";
    // ECB carries no integrity check, so a wrong key shows only in what the deciphered bytes look
    // like. By chance they can end in a valid pad and fail later or not at all, so another key or
    // text here may change the expected failure.
    std::string wrongKeyText = Encryption(otherKey).EncryptData("<stage_datas music=\"true\"/>").text;
    struct Case {
        std::string name;
        std::string input;
        CipherFailure expected;
    };
    // The expected values fix the order of the checks: Base64 form, then whole blocks, then
    // padding, then UTF-8. The UTF-8 cases therefore carry correct padding, so that only the last
    // check can refuse them. In the "pad longer than its run" case the last byte asks for four
    // equal bytes, but only two are there.
    const std::vector<Case> cases = {
        {"empty text has no block", "", CipherFailure::InvalidLength},
        {"characters outside the alphabet", "not base64!!", CipherFailure::InvalidBase64},
        {"url-safe alphabet", std::string(good).replace(0, 1, "-"), CipherFailure::InvalidBase64},
        {"length not a multiple of four", good.substr(0, good.size() - 1), CipherFailure::InvalidBase64},
        {"padding in the middle", "AB=CDEFG", CipherFailure::InvalidBase64},
        {"three padding characters", "A===", CipherFailure::InvalidBase64},
        {"only padding", "====", CipherFailure::InvalidBase64},
        {"padding then data", "AA==AAAA", CipherFailure::InvalidBase64},
        {"three bytes", "QUJD", CipherFailure::InvalidLength},
        {"seventeen bytes", ToBase64(std::string(17, 'k')), CipherFailure::InvalidLength},
        {"cipher cut inside a block", good.substr(0, 20), CipherFailure::InvalidLength},
        {"wrong key", wrongKeyText, CipherFailure::InvalidPadding},
        {"pad byte zero", WithPad("fifteen bytes!!", std::string(1, '\0')), CipherFailure::InvalidPadding},
        {"pad byte seventeen", WithPad("fifteen bytes!!", "\x11"), CipherFailure::InvalidPadding},
        {"pad bytes disagree", WithPad("fourteen bytes", "\x03\x02"), CipherFailure::InvalidPadding},
        {"pad longer than its run", WithPad("thirteen byte", "\x01\x04\x04"), CipherFailure::InvalidPadding},
        {"plain text is not UTF-8", WithPad("\xff\xfe", std::string(14, '\x0e')), CipherFailure::InvalidUtf8},
        {"overlong slash", WithPad("\xc0\xaf", std::string(14, '\x0e')), CipherFailure::InvalidUtf8},
        {"surrogate", WithPad("\xed\xa0\x80", std::string(13, '\x0d')), CipherFailure::InvalidUtf8},
        {"cut multi-byte character", WithPad("ab\xe4\xbd", std::string(12, '\x0c')), CipherFailure::InvalidUtf8},
        {"above U+10FFFF", WithPad("\xf4\x90\x80\x80", std::string(12, '\x0c')), CipherFailure::InvalidUtf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = cipher.DecryptData(c.input);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.failure, c.expected) << player::CipherFailureName(result.failure);
        // A failure must not hand over partly deciphered text.
        EXPECT_TRUE(result.text.empty());
    }
}

TEST(Cipher, ValidEdgesDecode) {
    Encryption cipher(testKey);
    std::string withBreaks = cipher.EncryptData("line breaks are white space to the reader").text;
    withBreaks.insert(8, "\r\n");
    // The position counts the two characters inserted just before, so this break falls after 18
    // Base64 characters, in the middle of a group of four. Skipping white space only between
    // groups would not be enough.
    withBreaks.insert(20, "\n");
    withBreaks += "\n";
    struct Case {
        std::string name;
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a whole block of padding", WithPad("", std::string(16, '\x10')), ""},
        {"one pad byte", WithPad("fifteen bytes!!", "\x01"), "fifteen bytes!!"},
        {"white space inside the Base64 is skipped", withBreaks, "line breaks are white space to the reader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = cipher.DecryptData(c.input);
        ASSERT_TRUE(result.Ok()) << player::CipherFailureName(result.failure);
        EXPECT_EQ(result.text, c.expected);
    }
}

TEST(Cipher, EncryptRefusesTextThatIsNotUtf8) {
    Encryption cipher(testKey);
    // A byte that never occurs in UTF-8, a two-byte lead with nothing after it, and a lone
    // surrogate.
    for (std::string text : {std::string("\xff"), std::string("ok\xc3"), std::string("\xed\xb0\x80")}) {
        auto result = cipher.EncryptData(text);
        EXPECT_EQ(result.failure, CipherFailure::InvalidUtf8);
        EXPECT_TRUE(result.text.empty());
    }
}

TEST(Cipher, KeyMustBeThirtyTwoBytes) {
    // Too short and too long keys are both refused, even 16 bytes, which would be a valid AES-128
    // key. The constructor accepts them, and the failure comes from each later call.
    for (std::string key : {std::string(), std::string("1234567890123456"), std::string(33, '1')}) {
        Encryption cipher(key);
        EXPECT_EQ(cipher.EncryptData("x").failure, CipherFailure::InvalidKey);
        // The input is enciphered with the good key, so only the key can be the cause of this
        // failure.
        EXPECT_EQ(cipher.DecryptData(Encryption(testKey).EncryptData("x").text).failure, CipherFailure::InvalidKey);
    }
}

TEST(Cipher, KeySettingDefaultsAndEnvironmentOverrides) {
    // Environment variables belong to the whole process, so the test clears the variable before it
    // starts and again at the end to leave other tests unaffected.
    const std::string other = "00001111222233334444555566667777";
    ::unsetenv(Encryption::keyVariable);
    EXPECT_EQ(Encryption::KeySetting(), testKey);
    std::string underDefault = Encryption().EncryptData("settings").text;
    EXPECT_EQ(underDefault, Encryption(testKey).EncryptData("settings").text);

    ::setenv(Encryption::keyVariable, other.c_str(), 1);
    EXPECT_EQ(Encryption::KeySetting(), other);
    Encryption overridden;
    EXPECT_EQ(overridden.EncryptData("settings").text, Encryption(other).EncryptData("settings").text);
    // Shows that the variable changes the key in use and not just the value KeySetting returns.
    EXPECT_NE(overridden.EncryptData("settings").text, underDefault);

    ::setenv(Encryption::keyVariable, "", 1);
    EXPECT_EQ(Encryption::KeySetting(), testKey);
    ::unsetenv(Encryption::keyVariable);
}
