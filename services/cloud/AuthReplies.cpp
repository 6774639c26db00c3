// Parses sign-in answers with nlohmann/json; user details come from the answer or the id token's claims.
#include "services/cloud/AuthReplies.h"

#include "services/cloud/Base64Url.h"

#include <nlohmann/json.hpp>

namespace cloud {

namespace {

using nlohmann::json;

// Turns raw HTTP results into sessions, account details or errors. Both reply readers go through
// ReadBody, which hands on a transport error unchanged, sends a non-2xx status to ReadServiceError
// and otherwise yields a JSON object. Fields are then read with Text, which gives an empty string
// for a missing or non-string member, so callers detect absence by testing for empty text. Parsing
// runs with exceptions turned off: malformed JSON comes back as a discarded value, which fails the
// is_object checks. Nothing is kept between calls.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The claims of a JWT's payload; empty when it is not one. The signature is not checked: the service checks it,
/// and the claims only describe the user for display.
json Claims(const std::string& idToken) {
    auto first = idToken.find('.');
    // Without a first dot, npos itself is passed as the start, so this search fails too; npos + 1
    // would wrap to 0 and search from the beginning.
    auto second = idToken.find('.', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) return json::object();
    // In "aaa.bbb.ccc" the dots are at 3 and 7, so the payload starts at 4 and is 7 - 3 - 1 = 3
    // characters long.
    auto payload = Base64UrlDecode(std::string_view(idToken).substr(first + 1, second - first - 1));
    if (!payload) return json::object();
    json claims = json::parse(*payload, nullptr, false);
    return claims.is_object() ? claims : json::object();
}

Result<json> ReadBody(const Result<HttpResponse>& reply) {
    if (!reply.Ok()) return reply.Error();
    const HttpResponse& response = reply.Value();
    if (response.status < 200 || response.status >= 300) return ReadServiceError(response);
    json body = json::parse(response.body, nullptr, false);
    if (!body.is_object()) return MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the answer is not a JSON object");
    return body;
}

} // namespace

CloudError ReadServiceError(const HttpResponse& response) {
    std::string status = "HTTP " + std::to_string(response.status);
    json body = json::parse(response.body, nullptr, false);
    std::string code;
    if (body.is_object() && body.contains("error") && body["error"].is_object()) {
        const json& error = body["error"];
        std::string message = Text(error, "message");
        size_t end = 0;
        while (end < message.size() && ((message[end] >= 'A' && message[end] <= 'Z') || message[end] == '_' ||
                                        (message[end] >= '0' && message[end] <= '9')))
            ++end;
        // The upper-case run counts as a code only when the text ends there or a space or colon
        // follows. "Invalid value" stops after "I" with end = 1, but the next character is "n", so
        // no code is taken and error.status is tried instead.
        bool wholeWord = end > 0 && (end == message.size() || message[end] == ' ' || message[end] == ':');
        if (wholeWord) code = message.substr(0, end);
        if (code.empty()) code = Text(error, "status");
    }
    if (code.empty()) code = "HTTP_" + std::to_string(response.status);
    return MakeError(CloudErrorKind::Service, code, status);
}

Result<AuthSession> ReadSessionReply(const Result<HttpResponse>& reply) {
    Result<json> body = ReadBody(reply);
    if (!body.Ok()) return body.Error();
    const json& b = body.Value();
    AuthSession session;
    // accounts:* answer in camelCase, the token endpoint in snake_case.
    session.idToken = b.contains("idToken") ? Text(b, "idToken") : Text(b, "id_token");
    session.refreshToken = b.contains("refreshToken") ? Text(b, "refreshToken") : Text(b, "refresh_token");
    session.user.uid = b.contains("localId") ? Text(b, "localId") : Text(b, "user_id");
    std::string expiresIn = b.contains("expiresIn") ? Text(b, "expiresIn") : Text(b, "expires_in");
    if (session.idToken.empty() || session.refreshToken.empty() || session.user.uid.empty())
        return MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the answer lacks the session");
    // The lifetime arrives as text: "1800" gives 1800 seconds. A missing or non-string value keeps
    // the 3600 default, while text that stol cannot convert gives 0, so such a session counts as
    // expired at once.
    long seconds = 3600;
    try {
        if (!expiresIn.empty()) seconds = std::stol(expiresIn);
    } catch (const std::exception&) {
        seconds = 0;
    }
    session.expiresAt = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

    json claims = Claims(session.idToken);
    std::string claimedProvider;
    if (claims.contains("firebase") && claims["firebase"].is_object())
        claimedProvider = Text(claims["firebase"], "sign_in_provider");
    session.user.providerId = Text(b, "providerId");
    if (session.user.providerId.empty()) session.user.providerId = claimedProvider;
    session.user.displayName = Text(b, "displayName");
    if (session.user.displayName.empty()) session.user.displayName = Text(claims, "name");
    // Must come after the fallback to the claimed provider: an answer without providerId is
    // recognised as anonymous only through the token's sign_in_provider claim.
    session.user.isAnonymous = session.user.providerId == "anonymous";
    session.user.isNewUser = b.contains("isNewUser") && b["isNewUser"].is_boolean() && b["isNewUser"].get<bool>();
    return session;
}

Result<AccountInfo> ReadLookupReply(const Result<HttpResponse>& reply) {
    Result<json> body = ReadBody(reply);
    if (!body.Ok()) return body.Error();
    const json& b = body.Value();
    // The order of these tests matters. Indexing a const json value checks neither keys nor
    // bounds, so presence, array type and non-emptiness must be settled before element 0 is
    // touched.
    if (!b.contains("users") || !b["users"].is_array() || b["users"].empty() || !b["users"][0].is_object())
        return MakeError(CloudErrorKind::Service, "USER_NOT_FOUND", "the look-up found no user");
    const json& user = b["users"][0];
    AccountInfo info;
    info.uid = Text(user, "localId");
    info.displayName = Text(user, "displayName");
    info.email = Text(user, "email");
    if (user.contains("providerUserInfo") && user["providerUserInfo"].is_array()) {
        for (const json& provider : user["providerUserInfo"]) {
            if (provider.is_object()) info.providers.push_back(Text(provider, "providerId"));
        }
    }
    return info;
}

} // namespace cloud
