// Sign-in over REST on a worker thread; the session under a mutex, the observed user on the main thread.
#include "services/cloud/AuthClient.h"
#include "services/cloud/DeferredTokenStore.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/cloud/AuthReplies.h"
#include "services/cloud/CloudWorker.h"
#include "services/cloud/HttpClient.h"
#include "services/cloud/UrlCodec.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace cloud {

/// Worker-side state: settings, the session's tokens, the token store.
struct AuthClient::Core {
    // Filled in by the constructor before work is queued and only read afterwards, so it needs no
    // lock.
    CloudSettings settings;
    std::shared_ptr<TokenStore> tokens;
    // Guards session, which the worker and the caller of SignOut both change. It is not held
    // during a network call.
    std::mutex mutex;
    std::optional<AuthSession> session;
    // Taken before mutex where both are needed, and held through the network call.
    std::mutex refreshMutex; // one refresh at a time

    // Posts a JSON body to the accounts service. The emulator is reached over plain http with the
    // service's host name as the first part of the path; the method and key are appended the same
    // way for both.
    Result<HttpResponse> PostAccounts(const std::string& method, const nlohmann::json& body) const {
        if (auto error = Unusable()) return *error;
        std::string url = settings.AuthEmulator()
                              ? "http://" + settings.authEmulatorHost + "/identitytoolkit.googleapis.com/v1/"
                              : "https://" + settings.accountsHost + "/v1/";
        url += method + "?key=" + UrlEncode(Key());
        return PerformHttp(HttpRequest{"POST", url, body.dump(), "application/json", {}}, settings.callTimeout);
    }

    // Trades a refresh token for new tokens. Unlike PostAccounts, this endpoint takes a
    // form-encoded body.
    Result<HttpResponse> PostToken(const std::string& refreshToken) const {
        if (auto error = Unusable()) return *error;
        std::string url = settings.AuthEmulator()
                              ? "http://" + settings.authEmulatorHost + "/securetoken.googleapis.com/v1/token"
                              : "https://" + settings.tokenHost + "/v1/token";
        url += "?key=" + UrlEncode(Key());
        std::string body = FormEncode({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}});
        return PerformHttp(HttpRequest{"POST", url, body, "application/x-www-form-urlencoded", {}},
                           settings.callTimeout);
    }

    // Stops both Post methods before a request leaves, with a settings error reported ahead of a
    // missing key. The emulator may run without a key, and Key then fills in a placeholder.
    std::optional<CloudError> Unusable() const {
        if (!settings.configError.empty())
            return MakeError(CloudErrorKind::NotConfigured, "BAD_SETTINGS", settings.configError);
        if (settings.apiKey.empty() && !settings.AuthEmulator())
            return MakeError(CloudErrorKind::NotConfigured, "MISSING_API_KEY", "no API key in the settings");
        return std::nullopt;
    }

    std::string Key() const { return settings.apiKey.empty() ? std::string("emulator") : settings.apiKey; }

    /// Takes a new session: keeps its tokens and its refresh token in the store.
    Result<CloudUser> Adopt(Result<AuthSession> reply) {
        // A failed reply passes straight through and leaves the session and the store as they
        // were.
        if (!reply.Ok()) return reply.Error();
        // Saved before the mutex is taken, so a slow store does not hold up others who need the
        // session.
        tokens->Save(reply.Value().refreshToken);
        std::lock_guard lock(mutex);
        session = std::move(reply.Value());
        return session->user;
    }

    /// Refreshes the session (or one from `refreshToken`), keeping what the answer leaves out.
    Result<CloudUser> Refresh(std::optional<std::string> refreshToken) {
        // Callers wait here for a running refresh to finish. One without its own token reads the
        // session only afterwards, so it uses the refresh token that the earlier refresh left
        // there.
        std::lock_guard refreshing(refreshMutex);
        std::optional<CloudUser> previous;
        if (!refreshToken) {
            std::lock_guard lock(mutex);
            if (!session) return MakeError(CloudErrorKind::NotSignedIn, "NO_USER", "nobody is signed in");
            refreshToken = session->refreshToken;
            previous = session->user;
        }
        Result<AuthSession> reply = ReadSessionReply(PostToken(*refreshToken));
        // Fills gaps in the new user from the old one: an empty displayName takes the earlier
        // name, a filled one stays. The uid check keeps one account's details from reaching
        // another.
        if (reply.Ok() && previous && previous->uid == reply.Value().user.uid) {
            CloudUser& user = reply.Value().user;
            if (user.displayName.empty()) user.displayName = previous->displayName;
            if (user.providerId.empty()) user.providerId = previous->providerId;
            user.isAnonymous = previous->isAnonymous;
            user.isNewUser = false;
        }
        // Errors of other kinds leave the session and the store alone, so a later call can try
        // again.
        if (!reply.Ok() && reply.Error().kind == CloudErrorKind::Service) {
            // The service no longer takes this refresh token (revoked, user deleted): forget it.
            if (tokens->Load() == refreshToken) tokens->Clear();
            std::lock_guard lock(mutex);
            // The session may have been replaced during the request, so it is dropped only if it
            // still holds the refused token.
            if (session && session->refreshToken == *refreshToken) session.reset();
        }
        return Adopt(std::move(reply));
    }

    // Returns the held token while it has more than a minute left and otherwise refreshes it on
    // the calling thread, which blocks on the network. A token with 90 seconds left is returned as
    // it is; one with 50 is renewed.
    Result<std::string> FreshIdToken() {
        {
            std::lock_guard lock(mutex);
            if (!session) return MakeError(CloudErrorKind::NotSignedIn, "NO_USER", "nobody is signed in");
            if (session->expiresAt - std::chrono::minutes(1) > std::chrono::steady_clock::now())
                return session->idToken;
        }
        Result<CloudUser> refreshed = Refresh(std::nullopt);
        if (!refreshed.Ok()) return refreshed.Error();
        std::lock_guard lock(mutex);
        // Checked again because SignOut can clear the session between the refresh and this lock.
        if (!session) return MakeError(CloudErrorKind::NotSignedIn, "NO_USER", "nobody is signed in");
        return session->idToken;
    }
};

/// Main-thread state: the observed user and the listeners.
struct AuthClient::Observers {
    std::optional<CloudUser> currentUser;
    std::map<int, StateListener> listeners;
    int nextId = 1;

    // Listeners hear of a sign-in, a sign-out or a different uid. A new display name for the same
    // uid updates currentUser without a call.
    void SetUser(std::optional<CloudUser> user) {
        bool changed = user.has_value() != currentUser.has_value() || (user && user->uid != currentUser->uid);
        currentUser = std::move(user);
        if (!changed) return;
        auto snapshot = listeners; // a listener may add or remove listeners
        for (auto& [id, listener] : snapshot)
            listener(currentUser);
    }
};

// The core and observers are shared objects because queued jobs and posted results may still refer
// to them while the client goes away. A store passed in by the caller takes precedence over both
// defaults.
AuthClient::AuthClient(CloudSettings settings, std::shared_ptr<TokenStore> tokens)
    : core(std::make_shared<Core>()), observers(std::make_shared<Observers>()),
      worker(std::make_unique<CloudWorker>()) {
    core->settings = std::move(settings);
    // Emulator sessions never go to the desktop's secret service.
    if (!tokens && core->settings.AuthEmulator()) tokens = std::make_shared<MemoryTokenStore>();
    // The secret service is asked for on the worker's first use, never while the game starts.
    if (!tokens)
        tokens = std::make_shared<DeferredTokenStore>(
            [account = core->settings.projectId] { return MakeTokenStore(account); });
    core->tokens = std::move(tokens);
}

// Ends the worker before the other members are destroyed, whatever order they are declared in.
AuthClient::~AuthClient() { worker.reset(); }

// Shared path of the sign-in, restore and refresh calls. The call runs on the worker; its result
// is posted to the main thread, where the observed user is updated first, so done already sees the
// new CurrentUser. A failure leaves the observed user unchanged.
void AuthClient::RunSignIn(std::function<Result<CloudUser>(Core&)> call, UserCallback done) {
    worker->Run([core = core, weakObservers = std::weak_ptr<Observers>(observers), call = std::move(call),
                 done = std::move(done)]() mutable {
        Result<CloudUser> result = call(*core);
        // Having no session is an ordinary outcome, for example when RestoreSession finds no kept
        // token, so it is not logged.
        if (!result.Ok() && result.Error().kind != CloudErrorKind::NotSignedIn)
            engine::Log::Warning("cloud sign-in: " + Describe(result.Error()));
        engine::MainThread::Post([weakObservers, result = std::move(result), done = std::move(done)] {
            // If the client is gone by now, the user update is dropped but done still gets the
            // result.
            if (auto observers = weakObservers.lock()) {
                if (result.Ok()) observers->SetUser(result.Value());
            }
            if (done) done(result);
        });
    });
}

// The provider's tokens travel as a form-encoded string inside the JSON field postBody. The access
// token and request URI are sent only when the credential has them.
void AuthClient::SignInWithIdp(IdpCredential credential, UserCallback done) {
    RunSignIn(
        [credential = std::move(credential)](Core& c) -> Result<CloudUser> {
            std::vector<std::pair<std::string, std::string>> post = {{"id_token", credential.idToken},
                                                                     {"providerId", credential.providerId}};
            if (!credential.accessToken.empty()) post.emplace_back("access_token", credential.accessToken);
            nlohmann::json body = {{"postBody", FormEncode(post)}, {"returnSecureToken", true}};
            if (!credential.requestUri.empty()) body["requestUri"] = credential.requestUri;
            return c.Adopt(ReadSessionReply(c.PostAccounts("accounts:signInWithIdp", body)));
        },
        std::move(done));
}

void AuthClient::SignInAnonymously(UserCallback done) {
    RunSignIn(
        [](Core& c) -> Result<CloudUser> {
            Result<AuthSession> reply =
                ReadSessionReply(c.PostAccounts("accounts:signUp", nlohmann::json{{"returnSecureToken", true}}));
            if (reply.Ok()) {
                // Marked before Adopt, so the kept session and the user passed to listeners both
                // carry the flags, and a later Refresh can copy isAnonymous from the session.
                reply.Value().user.isAnonymous = true;
                reply.Value().user.isNewUser = true;
                if (reply.Value().user.providerId.empty()) reply.Value().user.providerId = "anonymous";
            }
            return c.Adopt(std::move(reply));
        },
        std::move(done));
}

// Passing the token explicitly means nobody has to be signed in, and no earlier user's details are
// merged into the result.
void AuthClient::SignInWithRefreshToken(std::string refreshToken, UserCallback done) {
    RunSignIn([refreshToken = std::move(refreshToken)](Core& c) { return c.Refresh(refreshToken); }, std::move(done));
}

void AuthClient::RestoreSession(UserCallback done) {
    RunSignIn(
        [](Core& c) -> Result<CloudUser> {
            std::optional<std::string> kept = c.tokens->Load();
            if (!kept) return MakeError(CloudErrorKind::NotSignedIn, "NO_SESSION", "no session kept");
            return c.Refresh(std::move(kept));
        },
        std::move(done));
}

// Asks for a new token even when the held one is still valid, unlike FreshIdToken.
void AuthClient::RefreshIdToken(UserCallback done) {
    RunSignIn([](Core& c) { return c.Refresh(std::nullopt); }, std::move(done));
}

// Does not go through RunSignIn, because it yields account details and leaves the observed user
// alone. An expiring token is refreshed first, so one look-up can take two requests.
void AuthClient::Lookup(AccountCallback done) {
    worker->Run([core = core, done = std::move(done)]() mutable {
        Result<AccountInfo> result = MakeError(CloudErrorKind::Internal, "UNSET");
        Result<std::string> idToken = core->FreshIdToken();
        if (!idToken.Ok())
            result = idToken.Error();
        else
            result = ReadLookupReply(core->PostAccounts("accounts:lookup", {{"idToken", idToken.Value()}}));
        if (!result.Ok()) engine::Log::Warning("cloud look-up: " + Describe(result.Error()));
        engine::MainThread::Post([result = std::move(result), done = std::move(done)] {
            if (done) done(result);
        });
    });
}

// The session and the observed user are cleared during the call, while the store is cleared on the
// worker so that a slow store does not block the caller.
void AuthClient::SignOut() {
    {
        std::lock_guard lock(core->mutex);
        core->session.reset();
    }
    worker->Run([core = core] { core->tokens->Clear(); });
    observers->SetUser(std::nullopt);
}

// The reference follows later changes, so copy the value to keep it.
const std::optional<CloudUser>& AuthClient::CurrentUser() const { return observers->currentUser; }

// Ids count up from 1 and are not reused, so an old id cannot remove a newer listener. The
// listener is not called with the present user; read CurrentUser for that.
int AuthClient::AddStateListener(StateListener listener) {
    int id = observers->nextId++;
    observers->listeners.emplace(id, std::move(listener));
    return id;
}

// During a notification this takes effect from the next change, since SetUser walks a copy. An
// unknown id does nothing.
void AuthClient::RemoveStateListener(int id) { observers->listeners.erase(id); }

// The returned function holds the core weakly, so it can be kept after the client is gone and then
// reports NO_CLIENT. It may block on a refresh, so it belongs on a worker thread.
AuthClient::IdTokenSource AuthClient::IdTokens() const {
    return [weakCore = std::weak_ptr<Core>(core)]() -> Result<std::string> {
        auto core = weakCore.lock();
        if (!core) return MakeError(CloudErrorKind::NotSignedIn, "NO_CLIENT", "the sign-in client is gone");
        return core->FreshIdToken();
    };
}

} // namespace cloud
