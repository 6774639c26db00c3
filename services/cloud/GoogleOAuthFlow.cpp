// The installed-app OAuth flow, step by step; the token answer is read with nlohmann/json.
#include "services/cloud/GoogleOAuthFlow.h"

#include "services/cloud/HttpClient.h"
#include "services/cloud/LoopbackReceiver.h"
#include "services/cloud/Pkce.h"
#include "services/cloud/UrlCodec.h"

#include <nlohmann/json.hpp>

namespace cloud {

// Builds the address the player's browser opens. Only the S256 challenge appears in it; the
// verifier behind it stays in the process until the code exchange. FormEncode receives the raw
// values, so callers must not escape redirectUri themselves.
std::string BuildAuthorizationUrl(const CloudSettings& settings, const std::string& redirectUri,
                                  const std::string& codeChallenge, const std::string& state) {
    return settings.oauthAuthorizeUrl + "?" +
           FormEncode({{"client_id", settings.oauthClientId},
                       {"redirect_uri", redirectUri},
                       {"response_type", "code"},
                       {"scope", "openid profile"},
                       {"code_challenge", codeChallenge},
                       {"code_challenge_method", "S256"},
                       {"state", state}});
}

// Runs the whole sign-in on the calling thread and blocks while the player is in the browser, so
// it belongs on a worker thread. Each failing step returns at once with its own error, and later
// steps don't run.
Result<IdpCredential> RunGoogleOAuthFlow(const CloudSettings& settings, const BrowserOpener& open,
                                         const CancelSignal* cancel) {
    if (settings.oauthClientId.empty())
        return MakeError(CloudErrorKind::NotConfigured, "MISSING_CLIENT_ID", "no OAuth client id in the settings");
    // The receiver is opened before the URL is built because the redirect address comes from it.
    // It stays in scope through the wait below, so it's there when the browser comes back.
    auto receiver = LoopbackReceiver::Open();
    if (!receiver.Ok()) return receiver.Error();
    std::string redirectUri = receiver.Value()->RedirectUri();
    // Both values are made anew for each attempt. The verifier ties the later code exchange to
    // this request, and the state ties the browser's redirect to it.
    std::string verifier = MakeCodeVerifier();
    std::string state = MakeOAuthState();
    std::string url = BuildAuthorizationUrl(settings, redirectUri, CodeChallengeS256(verifier), state);
    if (!open(url)) return MakeError(CloudErrorKind::Internal, "NO_BROWSER", "cannot open the browser");

    // Ends with a code, an error, the browser timeout or the cancel signal. The same state that
    // went into the URL is passed in to be matched against the redirect.
    Result<std::string> code = receiver.Value()->WaitForCode(state, settings.browserTimeout, cancel);
    if (!code.Ok()) return code.Error();

    // redirect_uri must repeat the exact value sent in the authorization URL, as OAuth requires
    // the two to be identical. code_verifier is the original text whose S256 hash was sent as the
    // challenge.
    std::vector<std::pair<std::string, std::string>> form = {{"code", code.Value()},
                                                             {"client_id", settings.oauthClientId},
                                                             {"code_verifier", verifier},
                                                             {"redirect_uri", redirectUri},
                                                             {"grant_type", "authorization_code"}};
    // The secret is optional: with none configured the field is left out altogether instead of
    // being sent empty.
    if (!settings.oauthClientSecret.empty()) form.emplace_back("client_secret", settings.oauthClientSecret);
    // The cancel signal isn't passed here, so once the code has arrived only callTimeout bounds
    // the wait.
    Result<HttpResponse> reply = PerformHttp(
        HttpRequest{"POST", settings.oauthTokenUrl, FormEncode(form), "application/x-www-form-urlencoded", {}},
        settings.callTimeout);
    if (!reply.Ok()) return reply.Error();
    if (reply.Value().status < 200 || reply.Value().status >= 300) {
        // OAuth errors are {"error": "invalid_grant", ...}; keep only that word.
        nlohmann::json body = nlohmann::json::parse(reply.Value().body, nullptr, false);
        // A 400 with {"error": "invalid_grant"} yields invalid_grant; a 502 with an HTML page
        // yields HTTP_502, since parsing without exceptions gives a value that isn't an object.
        std::string error = body.is_object() && body.contains("error") && body["error"].is_string()
                                ? body["error"].get<std::string>()
                                : "HTTP_" + std::to_string(reply.Value().status);
        return MakeError(CloudErrorKind::Service, ErrorCodeFrom(error, "OAUTH_ERROR"), "the code exchange was refused");
    }
    nlohmann::json body = nlohmann::json::parse(reply.Value().body, nullptr, false);
    // The id token is the one required part of the answer; a 2xx reply without it still fails the
    // sign-in.
    if (!body.is_object() || !body.contains("id_token") || !body["id_token"].is_string())
        return MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the code exchange gave no id token");
    IdpCredential credential;
    credential.providerId = "google.com";
    credential.idToken = body["id_token"].get<std::string>();
    // A missing access token isn't an error; the credential's field simply keeps its default.
    if (body.contains("access_token") && body["access_token"].is_string())
        credential.accessToken = body["access_token"].get<std::string>();
    credential.requestUri = redirectUri;
    return credential;
}

} // namespace cloud
