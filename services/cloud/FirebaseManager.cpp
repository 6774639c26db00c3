// The cloud manager: sign-in flow, auth-state mirror, and the hold/merge/send rules of the progress document.
#include "services/cloud/FirebaseManager.h"

#include "engine/core/Log.h"
#include "game/player/ProgressMerge.h"
#include "services/cloud/UserId.h"

#include <charconv>

namespace cloud {

FirebaseManager* FirebaseManager::Instance = nullptr;

namespace {

// Whether `piece` is a decimal integer (optional sign, any length), and whether it fits 32 bits.
std::pair<bool, bool> IntegerPiece(std::string_view piece) {
    std::string_view digits = piece;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return {false, false};
    if (piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return {true, error == std::errc() && end == piece.data() + piece.size()};
}

} // namespace

SaveShape ClassifySave(const std::string& text) {
    std::string_view rest = text;
    bool fits = true;
    for (int i = 0; i < 3; ++i) {
        auto cut = rest.find('_');
        if (cut == std::string_view::npos && i < 2) return SaveShape::Malformed;
        auto [integer, fits32] = IntegerPiece(rest.substr(0, cut));
        if (!integer) return SaveShape::Malformed;
        fits = fits && fits32;
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return fits ? SaveShape::WellFormed : SaveShape::OutOfRange;
}

bool IsWellFormedSave(const std::string& text) { return ClassifySave(text) == SaveShape::WellFormed; }

std::string MergeForUpload(const std::string& ours, const std::optional<std::string>& stored) {
    if (!stored || !IsWellFormedSave(*stored)) return ours;
    return player::MergeUserRecordText(ours, stored);
}

FirebaseManager::FirebaseManager(CloudSettings settings, CloudRecords& records, std::optional<LocalProfile> profile,
                                 std::shared_ptr<TokenStore> tokens)
    : records(records), auth(settings, std::move(tokens)), documents(settings, auth.IdTokens()),
      credentials(settings, std::move(profile)), signInConfigured(settings.SignInConfigured()) {
    Instance = this;
    listenerId = auth.AddStateListener([this](const std::optional<CloudUser>& current) { AuthStateChanged(current); });
    AuthStateChanged(auth.CurrentUser());
    // A user still signed in from an earlier run comes back through the state notification. Without a usable
    // cloud project there is nothing to restore, and the secret service and the HTTP library stay unopened.
    if (!signInConfigured) return;
    restoringSession = true;
    auth.RestoreSession([this, alive = std::weak_ptr<bool>(alive)](const Result<CloudUser>&) {
        if (!alive.expired()) restoringSession = false;
    });
}

FirebaseManager::~FirebaseManager() {
    *alive = false;
    auth.RemoveStateListener(listenerId);
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::AuthStateChanged(const std::optional<CloudUser>& current) {
    bool sameUser = current.has_value() == user.has_value() && (!current || current->uid == user->uid);
    if (sameUser) return;
    bool signingIn = !user.has_value();
    user = current;
    // Another user's cloud copy is another story: nothing loaded carries over. A save held while nobody was signed
    // in belongs to the local records and goes to whoever signs in now, through the merge.
    settled = false;
    if (!signingIn) saveHeld = false;
    loadRunning = false;
    loadFailed = false;
    ++loadGeneration;
    if (user && records.CloudResetPending()) StartPendingReset();
}

void FirebaseManager::LoginEvent() {
    if (auth.CurrentUser()) {
        engine::Log::Info("cloud: already signed in");
        return;
    }
    if (signInRunning) return;
    signInRunning = true;
    lastSignInStatus.reset(); // this attempt's outcome, not an earlier one's
    credentials.Obtain([this, alive = std::weak_ptr<bool>(alive)](const Result<IdpCredential>& result) {
        if (alive.expired()) return;
        signInRunning = false;
        if (!result.Ok()) {
            lastSignInStatus = StatusOf(result.Error());
            return; // logged by the credential source; the title's countdown ends the wait
        }
        lastSignInStatus = SignInStatus::Success;
        credential = result.Value();
        CheckGoogleAuth();
    });
}

void FirebaseManager::CheckGoogleAuth() {
    if (!credential) {
        engine::Log::Warning("cloud: no credential to sign in with");
        return;
    }
    if (auth.CurrentUser()) return; // stays signed in as that user
    IdpCredential used = *credential;
    credential.reset();
    // The user arrives through the state notification; a failure is logged by the client and told to the title.
    auth.SignInWithIdp(std::move(used), [this, alive = std::weak_ptr<bool>(alive)](const Result<CloudUser>& result) {
        if (!alive.expired() && !result.Ok()) lastSignInStatus = SignInStatus::InternalError;
    });
}

void FirebaseManager::GuestLogin() {
    auth.SignInAnonymously([](const Result<CloudUser>&) {});
}

void FirebaseManager::SignOut() { auth.SignOut(); }

bool FirebaseManager::UsableUser(const char* what) {
    if (!user) {
        engine::Log::Warning(std::string("[") + what + " Error] no signed-in user");
        return false;
    }
    if (!IsValidUserId(user->uid)) {
        engine::Log::Error(std::string("[") + what + " Error] refused a user id that cannot name a document (" +
                           std::to_string(user->uid.size()) + " characters)");
        return false;
    }
    return true;
}

void FirebaseManager::SaveFireStoreData(const std::string& saveStringData, CloudSaveKind kind) {
    if (kind == CloudSaveKind::Progress && records.LoginState() == -1) {
        engine::Log::Info("cloud: playing as guest, no cloud save");
        return;
    }
    if (kind == CloudSaveKind::Reset) {
        // The reset's records are the truth now: drop what waits, ignore the load under way, write at once.
        saveHeld = false;
        loadRunning = false;
        ++loadGeneration;
        if (!user || !IsValidUserId(user->uid)) {
            // No live session: the records kept the reset as pending (when the player had signed in); it is done
            // at the next sign-in, before anything is merged.
            if (!records.CloudResetPending()) return;
            engine::Log::Warning("[SaveFireStoreData] no signed-in user; the cloud copy is reset at the next sign-in");
            ++resetPendingNotices;
            return;
        }
        records.SetCloudResetPending(true); // until the write is through
        StartPendingReset(saveStringData);
        return;
    }
    if (!user) {
        // Sent after the next sign-in, once that account's copy is merged.
        saveHeld = true;
        engine::Log::Warning("[SaveFireStoreData Error] no signed-in user; sent after the next sign-in");
        return;
    }
    if (!UsableUser("SaveFireStoreData")) return;
    if (resetRunning || !settled) {
        saveHeld = true; // only the latest counts: the merged record is sent once the copy settles
        engine::Log::Info("cloud: save held until the cloud copy is merged");
        if (!loadRunning && !resetRunning) StartLoad();
        return;
    }
    Send(user->uid, saveStringData);
}

void FirebaseManager::StartPendingReset(std::optional<std::string> text) {
    if (!UsableUser("SaveFireStoreData")) return;
    resetRunning = true;
    settled = false;
    std::string uid = user->uid;
    // The records replace the copy whole: whatever was played since the reset, nothing from before it.
    documents.WriteSave(uid, text ? *text : records.UserRecordText(),
                        [this, alive = std::weak_ptr<bool>(alive), uid](const Result<Done>& result) {
                            if (alive.expired() || !user || user->uid != uid) return;
                            resetRunning = false;
                            if (!result.Ok()) {
                                engine::Log::Error("[SaveFireStoreData Error] the reset did not reach the cloud: " +
                                                   Describe(result.Error()));
                                if (loadAfterReset) loadFailed = true;
                                loadAfterReset = false;
                                Behind();
                                return;
                            }
                            records.SetCloudResetPending(false);
                            engine::Log::Info("cloud: the cloud copy was reset");
                            cloudBehind = false;
                            retryDelay = firstRetryDelay;
                            retry.Cancel();
                            // The copy is now exactly the local record: nothing to read back or merge.
                            if (loadAfterReset) isLoaded = true;
                            loadAfterReset = false;
                            Settle();
                        });
}

void FirebaseManager::LoadFireStoreData() {
    if (!UsableUser("LoadFireStoreData")) return;
    StartLoad();
}

void FirebaseManager::StartLoad() {
    loadFailed = false;
    if (resetRunning) {
        loadAfterReset = true; // the pending reset goes first; the load is answered by it
        return;
    }
    loadRunning = true;
    int generation = ++loadGeneration;
    std::string uid = user->uid;
    documents.ReadSave(uid, [this, alive = std::weak_ptr<bool>(alive), generation, uid](const Result<SaveDocument>& r) {
        if (alive.expired() || generation != loadGeneration) return; // dropped by a reset, a newer load or a sign-out
        loadRunning = false;
        FinishLoad(uid, r);
    });
}

void FirebaseManager::FinishLoad(const std::string& uid, const Result<SaveDocument>& result) {
    if (!user || user->uid != uid) return;
    if (!result.Ok()) {
        if (result.Error().kind == CloudErrorKind::Tampered) {
            engine::Log::Warning("[LoadFireStoreData] ignored the cloud copy: " + Describe(result.Error()));
            Settle();
            return;
        }
        // Not settled: the next save, or the retry of a held one, starts the load again.
        engine::Log::Error("[LoadFireStoreData Error] " + Describe(result.Error()));
        loadFailed = true;
        if (saveHeld) Behind();
        return;
    }
    const SaveDocument& document = result.Value();
    if (!document.exists) {
        // A first sign-in: the games service may still hold the earlier format's copy.
        records.RequestLegacyCloudCopy();
        isLoaded = true;
        Settle();
        return;
    }
    if (!document.save) {
        engine::Log::Warning("[LoadFireStoreData] the cloud copy has no Save field; ignored");
        Settle();
        return;
    }
    SaveShape shape = ClassifySave(*document.save);
    if (shape == SaveShape::OutOfRange) {
        // Numbers the records cannot hold: nothing is merged and nothing may replace it yet; the next save
        // loads again.
        engine::Log::Warning("[LoadFireStoreData] the cloud copy holds numbers beyond 32 bits; not loaded");
        loadFailed = true;
        return;
    }
    if (shape == SaveShape::Malformed) {
        engine::Log::Warning("[LoadFireStoreData] ignored a malformed Save (" + std::to_string(document.save->size()) +
                             " characters)");
        Settle();
        return;
    }
    records.MergeCloudText(*document.save);
    isLoaded = true;
    Settle();
}

void FirebaseManager::Settle() {
    settled = true;
    if (!saveHeld) return;
    saveHeld = false;
    if (records.LoginState() == -1 || !UsableUser("SaveFireStoreData")) return;
    // The merged record holds at least what the held save held.
    Send(user->uid, records.UserRecordText());
}

void FirebaseManager::Send(const std::string& uid, const std::string& text, CloudSaveKind kind) {
    auto done = [this, alive = std::weak_ptr<bool>(alive)](const Result<Done>& result) {
        if (alive.expired()) return;
        if (!result.Ok()) {
            engine::Log::Error("[SaveFireStoreData Error] " + Describe(result.Error()));
            if (result.Error().kind != CloudErrorKind::InvalidUserId &&
                result.Error().kind != CloudErrorKind::NotConfigured)
                Behind();
            return;
        }
        cloudBehind = false;
        retryDelay = firstRetryDelay;
        retry.Cancel();
    };
    if (kind == CloudSaveKind::Reset) {
        documents.WriteSave(uid, text, done); // the reset lowers the progress on purpose
        return;
    }
    // Another device may have written larger values since this run read the copy: they are kept.
    documents.WriteSaveMerged(
        uid, [text](const std::optional<std::string>& stored) { return MergeForUpload(text, stored); }, done);
}

void FirebaseManager::Behind() {
    cloudBehind = true;
    std::chrono::milliseconds delay = retryDelay;
    retryDelay = NextRetryDelay(retryDelay);
    engine::Log::Info("cloud: the cloud copy is behind; next try in " + std::to_string(delay.count() / 1000) + " s");
    retry.Schedule(delay, [this, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.expired()) Retry();
    });
}

void FirebaseManager::Retry() {
    // Nobody signed in (any more): what is behind goes out after the next sign-in.
    if (!user) {
        saveHeld = true;
        return;
    }
    if (records.CloudResetPending()) {
        StartPendingReset();
        return;
    }
    if (records.LoginState() == -1) return;
    if (!settled) {
        saveHeld = true;
        if (!loadRunning) StartLoad();
        return;
    }
    if (UsableUser("SaveFireStoreData")) Send(user->uid, records.UserRecordText());
}

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!IsValidated()) return;
    engine::Log::Info("analytics event " + eventName + " (" + std::to_string(parameters.size()) + " parameters)");
}

void FirebaseManager::ShowReview() {
    if (showReview)
        showReview();
    else
        engine::Log::Info("no review service on this build");
}

void FirebaseManager::GPGSUpdate() {
    if (gamesServiceUpdate) gamesServiceUpdate();
}

} // namespace cloud
