// Chooses and produces the desktop credential; the browser flow runs on the source's own worker.
#include "services/cloud/DesktopCredential.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/cloud/BrowserLauncher.h"
#include "services/cloud/CloudWorker.h"
#include "services/cloud/UnsignedIdToken.h"

namespace cloud {

// Obtain queues ObtainNow on the worker, where the browser flow may block, and posts the result to
// the main thread. ObtainNow prefers an emulator profile, then the OAuth client, and otherwise
// fails with NotConfigured. StatusOf reduces such a failure to a status, keeping only the player's
// cancelling apart.
SignInStatus StatusOf(const CloudError& error) {
    return error.kind == CloudErrorKind::Canceled ? SignInStatus::Canceled : SignInStatus::InternalError;
}

DesktopCredentialSource::DesktopCredentialSource(CloudSettings settings, std::optional<LocalProfile> profile,
                                                 BrowserOpener open)
    : settings(std::move(settings)), profile(std::move(profile)), open(open ? std::move(open) : OpenInBrowser),
      worker(std::make_unique<CloudWorker>()) {}

DesktopCredentialSource::~DesktopCredentialSource() {
    // Fire before the reset: the worker's destructor finishes queued tasks and joins, so an
    // unsignalled browser wait would hold up quitting.
    quitting.Fire();
    worker.reset();
}

Result<IdpCredential> DesktopCredentialSource::ObtainNow() const {
    // A profile with an empty player id falls through to the OAuth check.
    if (settings.AuthEmulator() && profile && !profile->playerId.empty()) {
        IdpCredential credential;
        credential.providerId = "playgames.google.com";
        credential.idToken = MakeUnsignedIdToken(profile->playerId, profile->displayName, settings.projectId);
        return credential;
    }
    if (!settings.oauthClientId.empty()) return RunGoogleOAuthFlow(settings, open, &quitting);
    return MakeError(CloudErrorKind::NotConfigured, "NO_SIGN_IN_METHOD",
                     "neither an emulator profile nor an OAuth client id is configured");
}

void DesktopCredentialSource::Obtain(CredentialCallback done) {
    // Capturing this is sound because the destructor joins the worker; the posted closure outlives
    // that, so it holds only result and done.
    worker->Run([this, done = std::move(done)]() mutable {
        Result<IdpCredential> result = ObtainNow();
        if (!result.Ok()) engine::Log::Warning("cloud credential: " + Describe(result.Error()));
        engine::MainThread::Post([result = std::move(result), done = std::move(done)] {
            if (done) done(result);
        });
    });
}

} // namespace cloud
