// The game's link to the cloud: sign-in, the signed-in user, and the progress document's save, load and merge.
#pragma once

#include "services/cloud/AuthClient.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/DesktopCredential.h"
#include "services/cloud/ProgressDocumentClient.h"
#include "services/cloud/RetryTimer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cloud {

/// Why a cloud save is made.
enum class CloudSaveKind {
    Progress, ///< an ordinary save (stage clear, imported data)
    Reset,    ///< the save after a reset of all data: replaces the document at once
};

/// One object for the whole run, created by the start-up scene. Main thread only.
///
/// Cloud saves follow these rules:
/// - while "Login" is -1 (guest) nothing is sent;
/// - a save asked for before this run's cloud copy was read and merged is held (only the latest) and, once the copy
///   is merged, the merged record is sent; a load that failed is started again by the next save;
/// - a reset's save is sent at once and drops any held save and any load still under way; without a live session (or
///   when that write fails) it is recorded as pending (CloudRecords::SetCloudResetPending) and carried out at the
///   next sign-in, before any load or merge;
/// - a save made while no user is signed in (and "Login" is not -1) is held and sent after the next sign-in, once
///   the copy is merged;
/// - a user id that must not name a document is refused and logged before any call;
/// - a progress save never lowers the cloud copy: it reads the copy again and writes the records' merge of both
///   (the larger of each value), only if nobody wrote in between (a reset's save replaces);
/// - a failed write is logged at error level, marks the cloud copy as behind (`cloudBehind`) and is retried with
///   the latest record after 2 s, then 4 s, doubling up to 5 minutes, until a save succeeds.
/// A cloud copy whose "Save" is not text or not three numbers is logged and ignored (no merge; the next save
/// replaces it). One whose numbers do not fit 32 bits is a failed load (not loaded, retried by the next save).
class FirebaseManager {
public:
    /// Creates the manager, publishes Instance, follows the auth state and restores a session kept from an earlier
    /// run. `profile` is the games service's local player (the emulator credential); `tokens` defaults as in
    /// AuthClient.
    FirebaseManager(CloudSettings settings, CloudRecords& records, std::optional<LocalProfile> profile,
                    std::shared_ptr<TokenStore> tokens = nullptr);
    ~FirebaseManager();
    FirebaseManager(const FirebaseManager&) = delete;
    FirebaseManager& operator=(const FirebaseManager&) = delete;

    /// The single instance, or null.
    static FirebaseManager* Instance;
    /// True when Instance exists.
    static bool IsValidated() { return Instance != nullptr; }

    /// Google sign-in: obtains the desktop credential (browser flow, or the local profile in emulator mode), then
    /// CheckGoogleAuth. Does nothing while a user is signed in or a sign-in is under way.
    void LoginEvent();
    /// Signs in with the credential LoginEvent obtained, unless a user is already signed in.
    void CheckGoogleAuth();
    /// Anonymous sign-in.
    void GuestLogin();
    /// Sends the user record text to users/{uid} under the rules above.
    void SaveFireStoreData(const std::string& saveStringData, CloudSaveKind kind = CloudSaveKind::Progress);
    /// Reads users/{uid} and merges it; sets isLoaded when merged or when there is no document.
    void LoadFireStoreData();
    /// Signs out (the options panel's sign-in button may start over).
    void SignOut();
    /// Shows the in-app review prompt (through `showReview`); no flow of the game asks for it yet.
    void ShowReview();
    /// Activates the games service again (through `gamesServiceUpdate`).
    void GPGSUpdate();
    /// The review seam and the games service's activation, set by the app.
    std::function<void()> showReview;
    std::function<void()> gamesServiceUpdate;
    /// Records an analytics event; the desktop build only logs its name.
    void LogEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters);

    /// The signed-in user, mirrored from the auth state (the title screen polls it).
    std::optional<CloudUser> user;
    /// True once this run's cloud load has merged the document or found none (the title screen polls it).
    bool isLoaded = false;
    /// How the last credential attempt ended; none before the first.
    std::optional<SignInStatus> lastSignInStatus;
    /// True while the session kept from an earlier run is being restored (the title waits for it).
    bool restoringSession = false;
    /// True when this run's last cloud load failed (the title says so at once); false again when a load starts.
    bool loadFailed = false;
    /// True while the cloud copy lacks a save that failed (a retry is waiting); false once a save gets through.
    bool cloudBehind = false;
    /// Counts the resets that could not reach the cloud and wait for the next sign-in (each is told to the player).
    int resetPendingNotices = 0;

private:
    void AuthStateChanged(const std::optional<CloudUser>& current);
    void StartLoad();
    void FinishLoad(const std::string& uid, const Result<SaveDocument>& result);
    void Settle();
    void Send(const std::string& uid, const std::string& text, CloudSaveKind kind = CloudSaveKind::Progress);
    bool UsableUser(const char* what);
    void StartPendingReset(std::optional<std::string> text = std::nullopt);
    void Behind();
    void Retry();

    CloudRecords& records;
    AuthClient auth;
    ProgressDocumentClient documents;
    DesktopCredentialSource credentials;
    std::optional<IdpCredential> credential;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int listenerId = 0;
    bool signInRunning = false;
    bool settled = false;      // this run's cloud copy was read (merged, absent or ignored) or replaced by a reset
    bool saveHeld = false;     // a save waits for the cloud copy to settle
    bool loadRunning = false;  // a load is under way
    int loadGeneration = 0;    // completions of older loads are dropped
    bool resetRunning = false; // a pending reset is being written; loads wait for it
    bool loadAfterReset = false;
    bool signInConfigured = false;
    std::chrono::milliseconds retryDelay = firstRetryDelay;
    RetryTimer retry;
};

/// What a cloud copy's "Save" text is to the merge.
enum class SaveShape {
    WellFormed, ///< at least three "_"-separated pieces, the first three 32-bit integers
    OutOfRange, ///< the first three pieces are integers, but one does not fit 32 bits (a failed load)
    Malformed,  ///< anything else (ignored; the next save replaces it)
};

/// The shape of a "Save" text.
SaveShape ClassifySave(const std::string& text);

/// True for the user record form the merge needs (`SaveShape::WellFormed`).
bool IsWellFormedSave(const std::string& text);

/// The text a progress save writes over `stored`: the records' one merge (player::MergeUserRecordText) of `ours`
/// with a well-formed stored copy (another device's larger values are kept); `ours` unchanged otherwise.
std::string MergeForUpload(const std::string& ours, const std::optional<std::string>& stored);

} // namespace cloud
