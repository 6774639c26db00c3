// Fuzz target: the sign-in service's JSON answers, the id token's claims inside them, and the loopback query.
#include "services/cloud/AuthReplies.h"
#include "services/cloud/Base64Url.h"
#include "services/cloud/UrlCodec.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (long status : {200L, 400L}) {
        cloud::HttpResponse response{status, text};
        (void)cloud::ReadSessionReply(cloud::Result<cloud::HttpResponse>(response));
        (void)cloud::ReadLookupReply(cloud::Result<cloud::HttpResponse>(response));
        (void)cloud::ReadServiceError(response);
    }
    // The bytes as an id token's claims, in an otherwise well-formed session answer.
    nlohmann::json session = {{"idToken", "e30." + cloud::Base64UrlEncode(text) + ".sig"},
                              {"refreshToken", "r"},
                              {"localId", "u"},
                              {"expiresIn", "3600"}};
    (void)cloud::ReadSessionReply(cloud::Result<cloud::HttpResponse>(cloud::HttpResponse{200, session.dump()}));
    (void)cloud::Base64UrlDecode(text);
    // The loopback receiver's request target "/?code=...&state=...".
    for (const auto& [key, value] : cloud::ParseQuery(text))
        (void)cloud::UrlEncode(key + value);
    (void)cloud::UrlDecode(text);
    return 0;
}
