// PKCE verifier and challenge with OpenSSL's random source and SHA-256.
#include "services/cloud/Pkce.h"

#include "services/cloud/Base64Url.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace cloud {

namespace {

// Makes the random and hashed values of an OAuth request as base64url text; the verifier must be
// kept, since its challenge cannot be turned back into it.
std::string RandomBytes(int count) {
    std::string bytes(size_t(count), '\0');
    // Throwing keeps the zero-filled buffer from ever being used as a secret.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("the random source failed");
    return bytes;
}

} // namespace

std::string MakeCodeVerifier() { return Base64UrlEncode(RandomBytes(32)); }

std::string CodeChallengeS256(std::string_view verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    // The raw 32 digest bytes are encoded, not their hex form.
    return Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::string MakeOAuthState() { return Base64UrlEncode(RandomBytes(16)); }

} // namespace cloud
