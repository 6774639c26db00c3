// Document JSON of the store's REST interface, read with nlohmann/json.
#include "services/cloud/DocumentReplies.h"

#include <nlohmann/json.hpp>

namespace cloud {

namespace {

// The canonical status name an HTTP status stands for, when the body names none.
std::string StatusFromHttp(long status) {
    switch (status) {
    case 400:
        return "INVALID_ARGUMENT";
    case 401:
        return "UNAUTHENTICATED";
    case 403:
        return "PERMISSION_DENIED";
    case 404:
        return "NOT_FOUND";
    case 409:
        return "ABORTED";
    case 412:
        return "FAILED_PRECONDITION";
    case 429:
        return "RESOURCE_EXHAUSTED";
    case 501:
        return "UNIMPLEMENTED";
    case 503:
        return "UNAVAILABLE";
    case 504:
        return "DEADLINE_EXCEEDED";
    default:
        // Covers the statuses not listed above: 500 and 502 give INTERNAL, while an unlisted
        // status below 500, such as 302, gives UNKNOWN.
        return status >= 500 ? "INTERNAL" : "UNKNOWN";
    }
}

// Our own words for a status.
std::string StatusDescription(const std::string& code) {
    // Compares the canonical code, not the HTTP status, so a name taken from the reply body picks
    // the wording too. Codes with no case here, such as ABORTED or INTERNAL, get the general
    // sentence at the end.
    if (code == "DEADLINE_EXCEEDED") return "the document store did not answer in time";
    if (code == "UNAVAILABLE") return "the document store cannot be reached";
    if (code == "UNAUTHENTICATED" || code == "PERMISSION_DENIED")
        return "the document store refused the signed-in user";
    if (code == "RESOURCE_EXHAUSTED") return "the document store asks to slow down";
    if (code == "INVALID_ARGUMENT" || code == "FAILED_PRECONDITION" || code == "NOT_FOUND" || code == "ALREADY_EXISTS")
        return "the document store refused the request";
    return "the document store failed the call";
}

} // namespace

CloudError DocumentError(const HttpResponse& response) {
    // The false argument turns parse exceptions off. A body that isn't JSON becomes a discarded
    // value, fails is_object(), and leaves the code to the HTTP status.
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    std::string code;
    if (body.is_object() && body.contains("error") && body["error"].is_object()) {
        const auto& error = body["error"];
        if (error.contains("status") && error["status"].is_string()) code = error["status"].get<std::string>();
    }
    // The body's status name takes precedence because it can be finer than the HTTP status. With
    // an empty body, 503 gives UNAVAILABLE and so the Network kind below; 504 gives
    // DEADLINE_EXCEEDED and Timeout.
    code = code.empty() ? StatusFromHttp(response.status) : ErrorCodeFrom(code, StatusFromHttp(response.status));
    CloudErrorKind kind = CloudErrorKind::Service;
    if (code == "DEADLINE_EXCEEDED") kind = CloudErrorKind::Timeout;
    if (code == "UNAVAILABLE") kind = CloudErrorKind::Network;
    return MakeError(kind, code, StatusDescription(code));
}

Result<FoundDocument> ReadDocumentReply(const Result<HttpResponse>& reply) {
    if (!reply.Ok()) return reply.Error();
    const HttpResponse& response = reply.Value();
    // A missing document is a successful result with exists false, not an error. This test has to
    // come before the next one, which would turn the 404 into NOT_FOUND.
    if (response.status == 404) return FoundDocument{};
    if (response.status != 200) return DocumentError(response);
    nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (!body.is_object()) return MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the answer is not a document");
    FoundDocument found;
    found.document.exists = true;
    if (body.contains("updateTime") && body["updateTime"].is_string())
        found.updateTime = body["updateTime"].get<std::string>();
    // An existing document must carry its update time, since a later conditional write uses it as
    // precondition. FoundDocument leaves it empty only when there is no document.
    if (!found.updateTime) return MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the document has no update time");
    // Without a "Save" field, save stays empty and saveNotText stays false. A field such as
    // {"integerValue": "5"} also leaves save empty but sets saveNotText, so callers can tell the
    // two apart.
    if (body.contains("fields") && body["fields"].is_object() && body["fields"].contains("Save")) {
        const auto& save = body["fields"]["Save"];
        if (save.is_object() && save.contains("stringValue") && save["stringValue"].is_string())
            found.document.save = save["stringValue"].get<std::string>();
        else
            found.saveNotText = true;
    }
    return found;
}

std::string CommitBody(const std::string& name, const std::string& saveText, const nlohmann::json& precondition) {
    // The doubled braces matter: nlohmann/json reads a list of string-keyed pairs as an object,
    // but a single unwrapped pair as a two-element array.
    nlohmann::json write = {{"update", {{"name", name}, {"fields", {{"Save", {{"stringValue", saveText}}}}}}}};
    if (!precondition.is_null()) write["currentDocument"] = precondition;
    // The commit takes a list of writes, so the single write is wrapped in an explicit array.
    // dump() throws on strings that aren't valid UTF-8, so name and saveText must be.
    return nlohmann::json{{"writes", nlohmann::json::array({write})}}.dump();
}

} // namespace cloud
