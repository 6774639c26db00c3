// The sign-in client: the cloud auth service's REST interface, the current user and its change notification.
#pragma once

#include "services/cloud/AuthTypes.h"
#include "services/cloud/CloudError.h"
#include "services/cloud/CloudSettings.h"
#include "services/cloud/TokenStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

class CloudWorker;

/// Signs the player in and keeps the session. Calls run on a worker thread; every completion is posted to the main
/// thread (engine::MainThread) and runs there, after the current user and the listeners have been updated.
/// Create, call and destroy it on the main thread.
class AuthClient {
public:
    using UserCallback = std::function<void(const Result<CloudUser>&)>;
    using AccountCallback = std::function<void(const Result<AccountInfo>&)>;
    using StateListener = std::function<void(const std::optional<CloudUser>&)>;
    using IdTokenSource = std::function<Result<std::string>()>;

    /// A client for `settings`; the refresh token goes to `tokens` (when null: MakeTokenStore, made on the worker at
    /// first use so that start-up never waits on the secret service; a memory store in emulator mode).
    explicit AuthClient(CloudSettings settings, std::shared_ptr<TokenStore> tokens = nullptr);
    ~AuthClient();
    AuthClient(const AuthClient&) = delete;
    AuthClient& operator=(const AuthClient&) = delete;

    /// accounts:signInWithIdp with a provider credential.
    void SignInWithIdp(IdpCredential credential, UserCallback done);
    /// Anonymous accounts:signUp.
    void SignInAnonymously(UserCallback done);
    /// Exchanges a refresh token for a session (securetoken); used to restore a session.
    void SignInWithRefreshToken(std::string refreshToken, UserCallback done);
    /// Restores the session kept in the token store, if any; fails with NotSignedIn when none is kept.
    void RestoreSession(UserCallback done);
    /// Refreshes the current session's id token now.
    void RefreshIdToken(UserCallback done);
    /// accounts:lookup for the current session.
    void Lookup(AccountCallback done);
    /// Forgets the session (and the kept refresh token); listeners hear "no user" at once.
    void SignOut();

    /// The signed-in user, or none. Main thread only.
    const std::optional<CloudUser>& CurrentUser() const;
    /// Calls `listener` on the main thread whenever the current user changes (another uid, or none); returns an id.
    int AddStateListener(StateListener listener);
    /// Stops the listener with that id.
    void RemoveStateListener(int id);

    /// A function, callable from any thread (blocking), that returns a fresh id token of the current session,
    /// refreshing it first when it expires within a minute. Stays valid after the client is gone (then fails).
    IdTokenSource IdTokens() const;

    struct Core;
    struct Observers;

private:
    void RunSignIn(std::function<Result<CloudUser>(Core&)> call, UserCallback done);

    std::shared_ptr<Core> core;
    std::shared_ptr<Observers> observers;
    std::unique_ptr<CloudWorker> worker;
};

} // namespace cloud
