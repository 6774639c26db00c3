// Fuzz target: the document store's REST answers (a document, an error) and the commit body built around any text.
#include "services/cloud/DocumentReplies.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (long status : {200L, 404L, 400L, 503L}) {
        cloud::HttpResponse response{status, text};
        (void)cloud::ReadDocumentReply(cloud::Result<cloud::HttpResponse>(response));
        (void)cloud::DocumentError(response);
    }
    // Any valid UTF-8 text as the Save field comes back unchanged from the body that carries it.
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        return 0; // not UTF-8: never a record text
    }
    auto body = nlohmann::json::parse(
        cloud::CommitBody("projects/p/databases/(default)/documents/users/u", text, nlohmann::json{{"exists", false}}));
    if (body["writes"][0]["update"]["fields"]["Save"]["stringValue"] != text) std::abort();
    return 0;
}
