// The save and load sequences over the games service, step by step as its answers arrive.
#include "services/social/SocialManager.h"

#include "engine/core/Log.h"

#include <ctime>

using namespace social;

// Runs sign-in, saving and loading as chains of service calls, where the answer to one call starts
// the next. A save goes from SaveToCloud through Save to an open and a commit; a load goes from
// LoadFromCloud through a sign-in and Load to an open and a read, and hands the text to
// `userData`. The steps share the success flags, one callback slot per operation and `saveData`. A
// failing step lowers the success flag first and then calls SetOnSaving(false) or
// SetOnLoading(false), because those pass the flag to the waiting callback.
SocialManager::SocialManager(SocialService& service) : service(service) { Instance = this; }

SocialManager::~SocialManager() {
    // A newer manager may have registered itself before this one goes; its entry must stay.
    if (Instance == this) Instance = nullptr;
}

// The steps capture `this`, so they must not run once the manager is destroyed. `alive` dies with
// the manager, which expires the weak pointer and turns a late answer into a no-op. The lambda is
// mutable so that a step may move its own captures out, as LoadFromCloud does.
template <class... Args, class Step> std::function<void(Args...)> SocialManager::Guard(Step step) {
    return [weak = std::weak_ptr<int>(alive), step = std::move(step)](Args... args) mutable {
        if (!weak.expired()) step(std::forward<Args>(args)...);
    };
}

void SocialManager::Initialize() {
    service.Activate(true);
    // Silent: a new player is not asked here; a returning one is signed in at once.
    service.Authenticate(false, {});
}

void SocialManager::InitSocialPlatform() { Initialize(); }

bool SocialManager::IsAuthenticated() const { return service.IsAuthenticated(); }

void SocialManager::SetOnSaving(bool value) {
    bOnSaving = value;
    // Answers on true as well as on false, so a new callback has to be stored after the call that
    // raises the flag.
    if (saveCallback) {
        // The slot is emptied before the call because the callback may start another save and
        // store a new callback. Clearing it afterwards would lose that one.
        auto waiting = std::move(saveCallback);
        saveCallback = nullptr;
        waiting(bSaveSuccess);
    }
}

void SocialManager::SetOnLoading(bool value) {
    bOnLoading = value;
    if (loadCallback) {
        auto waiting = std::move(loadCallback);
        loadCallback = nullptr;
        waiting(bLoadSuccess);
    }
}

void SocialManager::AuthenticateUser(std::function<void(bool)> callback) {
    // A call without a callback leaves an earlier waiting one in place; a call with one replaces
    // it.
    if (callback) authenticateCallback = std::move(callback);
    service.Authenticate(true, Guard<SignInStatus>([this](SignInStatus status) {
                             // With two sign-ins under way, the first answer empties the slot and
                             // the second finds nothing to call.
                             if (!authenticateCallback) return;
                             auto waiting = std::move(authenticateCallback);
                             authenticateCallback = nullptr;
                             waiting(status == SignInStatus::Success);
                         }));
}

void SocialManager::CheckSignIn(std::function<void(SignInStatus)> callback) {
    service.Authenticate(false, Guard<SignInStatus>([callback = std::move(callback)](SignInStatus status) {
                             if (callback) callback(status);
                         }));
}

void SocialManager::ShowAchievements() {
    AuthenticateUser();
    // The service does not answer inside the call, so this sees the state from before the sign-in
    // just started. A signed-out player gets the sign-in but not the screen, and has to ask again.
    if (service.IsAuthenticated()) service.ShowAchievementsUI();
}

void SocialManager::UnlockAchievement(const std::string& achieveId, std::function<void(bool)> callback) {
    service.ReportProgress(achieveId, 100.0, Guard<bool>([callback = std::move(callback)](bool ok) {
                               if (callback) callback(ok);
                           }));
}

// PlayerId is empty when signed out, which would give "_DATA". Save and Load therefore check
// IsAuthenticated before they use the name.
std::string SocialManager::SavedGameName() const { return service.PlayerId() + "_DATA"; }

std::chrono::system_clock::time_point SocialManager::Now() const {
    return clock ? clock() : std::chrono::system_clock::now();
}

SavedGameUpdate SocialManager::MetadataAt(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // Rounds down to midnight UTC, so the played time is not negative even before 1970. At
    // 2024-03-05 05:00:00 UTC it is 18000000 ms, and the description reads "Saved at 2024-03-05
    // 05:00:00".
    auto day = floor<days>(now);
    SavedGameUpdate update;
    update.playedTime = duration_cast<milliseconds>(now - day);
    std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(now));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    update.description = std::string("Saved at ") + text;
    return update;
}

void SocialManager::SaveToCloud(std::string data, std::function<void(bool)> callback) {
    if (isNetworkReachable && !isNetworkReachable()) {
        if (callback) callback(false);
        return;
    }
    // While no load has begun, or after the last one failed, `data` is dropped and the callback
    // hears the outcome of the load instead.
    if (!bLoadSuccess) {
        LoadFromCloud(std::move(callback));
        return;
    }
    // Must come before the new callback is stored, or SetOnSaving would answer that callback at
    // once, before anything is written.
    SetOnSaving(true);
    bSaveSuccess = true;
    if (callback) saveCallback = std::move(callback);
    Save(std::move(data));
}

void SocialManager::Save(std::string data) {
    if (!service.IsAuthenticated()) {
        bSaveSuccess = false;
        SetOnSaving(false);
        return;
    }
    // Kept in a member because the open answers after this method has returned; onOpened takes the
    // bytes from here.
    saveData = std::move(data);
    auto onCommitted = [this](SavedGameStatus status, SavedGameMetadata) {
        if (status != SavedGameStatus::Success) bSaveSuccess = false;
        SetOnSaving(false);
    };
    // Holds onCommitted by value, as the locals of Save are gone when the answer arrives. The
    // commit needs the metadata this open delivers.
    auto onOpened = [this, onCommitted](SavedGameStatus status, SavedGameMetadata game) {
        if (status != SavedGameStatus::Success) {
            bSaveSuccess = false;
            SetOnSaving(false);
            return;
        }
        std::vector<std::uint8_t> bytes(saveData.begin(), saveData.end());
        service.CommitSavedGame(game, MetadataAt(Now()), std::move(bytes),
                                Guard<SavedGameStatus, SavedGameMetadata>(onCommitted));
    };
    service.OpenSavedGame(SavedGameName(), DataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                          Guard<SavedGameStatus, SavedGameMetadata>(onOpened));
}

void SocialManager::LoadFromCloud(std::function<void(bool)> callback) {
    service.Authenticate(true, Guard<SignInStatus>([this, callback = std::move(callback)](SignInStatus) mutable {
                             // The sign-in status is not looked at here: Load asks IsAuthenticated
                             // itself and lowers the flag again when nobody is signed in. As in
                             // SaveToCloud, the callback is stored only after the flag is raised.
                             bLoadSuccess = true;
                             SetOnLoading(true);
                             if (callback) loadCallback = std::move(callback);
                             Load();
                         }));
}

void SocialManager::Load() {
    if (!service.IsAuthenticated()) {
        bLoadSuccess = false;
        SetOnLoading(false);
        return;
    }
    auto onRead = [this](SavedGameStatus status, std::vector<std::uint8_t> bytes) {
        if (status != SavedGameStatus::Success) {
            bLoadSuccess = false;
            SetOnLoading(false);
            return;
        }
        std::string text(bytes.begin(), bytes.end());
        // An empty saved game imports nothing, and the load still ends: the flag drops and a waiting
        // callback hears the (successful) outcome.
        SetOnLoading(false);
        if (text.empty()) return;
        // Runs after SetOnLoading(false), so a waiting callback hears of the success before the
        // text has been taken over.
        if (userData) userData(text);
    };
    auto onOpened = [this, onRead](SavedGameStatus status, SavedGameMetadata game) {
        if (status != SavedGameStatus::Success) {
            bLoadSuccess = false;
            SetOnLoading(false);
            engine::Log::Warning("[CloudLoad] the saved game cannot be opened (status " + std::to_string(int(status)) +
                                 ")");
            return;
        }
        // A normal outcome (also on a first start); the saved game's name carries the player id, so it is not logged.
        engine::Log::Info("[CloudLoad] saved game opened (revision " + std::to_string(game.revision) + ")");
        service.ReadSavedGame(game, Guard<SavedGameStatus, std::vector<std::uint8_t>>(onRead));
    };
    service.OpenSavedGame(SavedGameName(), DataSource::ReadCacheOrNetwork, ConflictStrategy::UseLongestPlaytime,
                          Guard<SavedGameStatus, SavedGameMetadata>(onOpened));
}
