// The desktop's provider credential for sign-in: Google's browser flow, or in emulator mode the local profile.
#pragma once

#include "services/cloud/AuthTypes.h"
#include "services/cloud/CloudError.h"
#include "services/cloud/CloudSettings.h"
#include "services/cloud/GoogleOAuthFlow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

class CloudWorker;

/// The games service's local player profile (id and name) that stands in for a Play Games account.
struct LocalProfile {
    std::string playerId;
    std::string displayName;
};

/// How a sign-in attempt ended, as the games service reports it.
enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

/// The status a credential failure maps to: Canceled for Canceled, InternalError for everything else.
SignInStatus StatusOf(const CloudError& error);

/// Produces the credential for AuthClient::SignInWithIdp:
/// - emulator mode with a local profile: an unsigned id token of the profile, provider "playgames.google.com";
/// - an OAuth client id in the settings: the browser flow, provider "google.com";
/// - neither: fails with NotConfigured (StatusOf gives InternalError).
/// Works on its own worker thread (the browser flow waits for the player); completions are posted to the main thread.
class DesktopCredentialSource {
public:
    using CredentialCallback = std::function<void(const Result<IdpCredential>&)>;

    /// A source for `settings`; `profile` is the local player profile, when one exists.
    DesktopCredentialSource(CloudSettings settings, std::optional<LocalProfile> profile, BrowserOpener open = nullptr);
    ~DesktopCredentialSource();
    DesktopCredentialSource(const DesktopCredentialSource&) = delete;
    DesktopCredentialSource& operator=(const DesktopCredentialSource&) = delete;

    /// Starts producing a credential; `done` runs on the main thread. Destroying the source ends a browser
    /// sign-in under way at once (its completion carries Canceled "CANCELLED").
    void Obtain(CredentialCallback done);

    /// The blocking form of Obtain, for a worker thread.
    Result<IdpCredential> ObtainNow() const;

private:
    CloudSettings settings;
    std::optional<LocalProfile> profile;
    BrowserOpener open;
    CancelSignal quitting; // fired by the destructor: a browser sign-in under way ends at once
    std::unique_ptr<CloudWorker> worker;
};

} // namespace cloud
