// Google's OAuth 2.0 flow for installed apps: browser, loopback redirect, PKCE S256, code exchange for an id token.
#pragma once

#include "services/cloud/AuthTypes.h"
#include "services/cloud/CancelSignal.h"
#include "services/cloud/CloudError.h"
#include "services/cloud/CloudSettings.h"

#include <functional>
#include <string>

namespace cloud {

/// Opens an address for the player; OpenInBrowser by default.
using BrowserOpener = std::function<bool(const std::string& url)>;

/// The authorisation address for one request (every query part encoded).
std::string BuildAuthorizationUrl(const CloudSettings& settings, const std::string& redirectUri,
                                  const std::string& codeChallenge, const std::string& state);

/// Runs the whole flow, blocking (call it on a worker thread): listen on 127.0.0.1, open the browser at the
/// authorisation address, wait for the redirect with the right state, exchange the code (with the PKCE verifier)
/// for an id token. Gives a "google.com" credential whose requestUri is the redirect URI. Ends at once with Canceled
/// when `cancel` fires (the game quits).
Result<IdpCredential> RunGoogleOAuthFlow(const CloudSettings& settings, const BrowserOpener& open,
                                         const CancelSignal* cancel = nullptr);

} // namespace cloud
