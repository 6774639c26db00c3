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
      credentials(settings, std::move(profile)) {
    Instance = this;
    listenerId = auth.AddStateListener([this](const std::optional<CloudUser>& current) { AuthStateChanged(current); });
    AuthStateChanged(auth.CurrentUser());
    // A user still signed in from an earlier run comes back through the state notification.
    auth.RestoreSession([](const Result<CloudUser>&) {});
}

FirebaseManager::~FirebaseManager() {
    *alive = false;
    auth.RemoveStateListener(listenerId);
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::AuthStateChanged(const std::optional<CloudUser>& current) {
    bool sameUser = current.has_value() == user.has_value() && (!current || current->uid == user->uid);
    if (sameUser) return;
    user = current;
    // Another user's cloud copy is another story: nothing held or loaded carries over.
    settled = false;
    saveHeld = false;
    loadRunning = false;
    ++loadGeneration;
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
    if (!UsableUser("SaveFireStoreData")) return;
    if (kind == CloudSaveKind::Reset) {
        // The reset's records are the truth now: drop what waits, ignore the load under way, write at once.
        saveHeld = false;
        loadRunning = false;
        ++loadGeneration;
        settled = true;
        Send(user->uid, saveStringData, kind);
        return;
    }
    if (!settled) {
        saveHeld = true; // only the latest counts: the merged record is sent once the copy settles
        engine::Log::Info("cloud: save held until the cloud copy is merged");
        if (!loadRunning) StartLoad();
        return;
    }
    Send(user->uid, saveStringData);
}

void FirebaseManager::LoadFireStoreData() {
    if (!UsableUser("LoadFireStoreData")) return;
    StartLoad();
}

void FirebaseManager::StartLoad() {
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
        // Not settled: the next save starts the load again.
        engine::Log::Error("[LoadFireStoreData Error] " + Describe(result.Error()));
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
    auto done = [](const Result<Done>& result) {
        if (!result.Ok()) engine::Log::Error("[SaveFireStoreData Error] " + Describe(result.Error()));
    };
    if (kind == CloudSaveKind::Reset) {
        documents.WriteSave(uid, text, done); // the reset lowers the progress on purpose
        return;
    }
    // Another device may have written higher progress since this run read the copy: it is kept.
    documents.WriteSaveMerged(
        uid, [text](const std::optional<std::string>& stored) { return MergeForUpload(text, stored); }, done);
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
