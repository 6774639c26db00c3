// Unsigned id tokens (JWT with alg "none") that the local sign-in emulator accepts as a provider credential.
#pragma once

#include <string>

namespace cloud {

/// A JWT with header {"alg":"none","typ":"JWT"} and claims sub = `subject`, name = `displayName`, aud = `audience`,
/// iat/exp around now. Only the emulator takes such a token; the real service rejects it.
std::string MakeUnsignedIdToken(const std::string& subject, const std::string& displayName,
                                const std::string& audience);

} // namespace cloud
