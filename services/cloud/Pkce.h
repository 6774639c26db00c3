// Proof Key for Code Exchange (RFC 7636) with the S256 method, and random values for OAuth requests.
#pragma once

#include <string>
#include <string_view>

namespace cloud {

/// A fresh code verifier: 32 random bytes as base64url (43 characters).
std::string MakeCodeVerifier();

/// BASE64URL(SHA256(verifier)), the S256 code challenge.
std::string CodeChallengeS256(std::string_view verifier);

/// A random value for the OAuth `state` parameter (16 bytes, base64url).
std::string MakeOAuthState();

} // namespace cloud
