// Builds unsigned JWTs with nlohmann/json and base64url.
#include "services/cloud/UnsignedIdToken.h"

#include "services/cloud/Base64Url.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace cloud {

// Joins a JSON header and claims, each base64url encoded, into a JWT without a signature, valid
// for 3600 seconds from now.
std::string MakeUnsignedIdToken(const std::string& subject, const std::string& displayName,
                                const std::string& audience) {
    // JWT times are whole seconds since the Unix epoch, hence the system clock.
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    nlohmann::json header = {{"alg", "none"}, {"typ", "JWT"}};
    nlohmann::json claims = {{"sub", subject},     {"name", displayName},
                             {"aud", audience},    {"iss", "https://accounts.google.com"},
                             {"iat", now.count()}, {"exp", now.count() + 3600}};
    // The closing dot is needed: it marks the third, empty signature part.
    return Base64UrlEncode(header.dump()) + "." + Base64UrlEncode(claims.dump()) + ".";
}

} // namespace cloud
