// Plain PATCH and GET calls for planting and inspecting test documents.
#include "tests/cloud/RawDocuments.h"

#include "services/cloud/HttpClient.h"

#include <chrono>

namespace cloudtest {

namespace {
// The Firebase emulators take the bearer token "owner" as an administrator, so planting and
// inspecting are not subject to security rules.
cloud::Result<cloud::HttpResponse> Call(const std::string& method, const std::string& url, const std::string& body) {
    return cloud::PerformHttp(
        cloud::HttpRequest{method, url, body, "application/json", {"Authorization: Bearer owner"}},
        std::chrono::seconds(10));
}
} // namespace

std::string RawDocuments::Value::string_value() const {
    // The order matters: operator[] on a const json value must not be given a missing key, so
    // contains() comes first.
    if (json.is_object() && json.contains("stringValue") && json["stringValue"].is_string())
        return json["stringValue"].get<std::string>();
    return {};
}

// Ends in a slash because paths are appended as they are, without escaping.
RawDocuments::RawDocuments(const std::string& host, const std::string& projectId)
    : documents("http://" + host + "/v1/projects/" + projectId + "/databases/(default)/documents/") {}

bool RawDocuments::Put(const std::string& path, const std::map<std::string, Value>& fields) {
    // Starting with an empty object makes a call without fields send {"fields":{}}.
    nlohmann::json body = {{"fields", nlohmann::json::object()}};
    for (const auto& [key, value] : fields)
        body["fields"][key] = value.json;
    // A PATCH without an update mask replaces the whole document and creates it when missing.
    auto reply = Call("PATCH", documents + path, body.dump());
    return reply.Ok() && reply.Value().status == 200;
}

std::optional<std::map<std::string, RawDocuments::Value>> RawDocuments::Get(const std::string& path) {
    auto reply = Call("GET", documents + path, {});
    // A failed call and any status but 200 also give none, not only a missing document.
    if (!reply.Ok() || reply.Value().status != 200) return std::nullopt;
    // With exceptions turned off, malformed JSON yields a discarded value, which the object check
    // below turns into none.
    nlohmann::json document = nlohmann::json::parse(reply.Value().body, nullptr, false);
    // A path of odd depth ("users/a/b") names a collection, whose listing is no document.
    if (!document.is_object() || !document.contains("name")) return std::nullopt;
    // Stays empty for a document without fields, which is different from none.
    std::map<std::string, Value> found;
    if (document.is_object() && document.contains("fields") && document["fields"].is_object())
        for (const auto& [key, value] : document["fields"].items())
            found[key] = Value{value};
    return found;
}

RawDocuments::Value RawDocuments::Text(const std::string& text) { return {{{"stringValue", text}}}; }

// The REST form carries integers as strings: 12 becomes {"integerValue":"12"}.
RawDocuments::Value RawDocuments::Integer(long number) { return {{{"integerValue", std::to_string(number)}}}; }

// Map("hint", "7") gives {"mapValue":{"fields":{"hint":{"stringValue":"7"}}}}.
RawDocuments::Value RawDocuments::Map(const std::string& key, const std::string& text) {
    return {{{"mapValue", {{"fields", {{key, {{"stringValue", text}}}}}}}}};
}

} // namespace cloudtest
