// The records side of the cloud copy and the title screen's view of the sign-in.
#include "app/CloudWiring.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "game/player/UserData.h"
#include "game/player/UserDataNotice.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/title/TitleManager.h"

#ifdef SUDOKU_HAVE_CLOUD
#include "engine/core/Log.h"
#include "services/cloud/CloudConfigFile.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/FirebaseManager.h"
#include "services/cloud/HttpClient.h"
#endif
#include "services/social/LocalProfile.h"
#include "services/social/SocialManager.h"
#ifdef SUDOKU_HAVE_REVIEW
#include "services/review/DesktopReviewService.h"
#endif

#include <memory>

#ifdef SUDOKU_HAVE_CLOUD
namespace {
/// The player records as the cloud manager sees them.
class RecordsForCloud final : public cloud::CloudRecords {
public:
    // Empty text stands for a game whose records do not exist yet.
    std::string UserRecordText() override { return UserData::Instance ? UserData::Data().ToText() : ""; }
    // Cloud text that arrives while there are no records is dropped, since there is nothing to
    // merge it into.
    void MergeCloudText(const std::string& text) override {
        if (UserData::Instance) UserData::Data().LoadFireStore(text);
    }
    void RequestLegacyCloudCopy() override {
        // The hook may be unset, in which case the request does nothing.
        if (UserData::loadFromGamesServiceCloud) UserData::loadFromGamesServiceCloud();
    }
    std::optional<int> LoginState() override {
        auto& store = engine::PrefStore::Instance();
        // Asking for the key first keeps "no login stored yet" (nullopt) apart from whatever
        // number is stored under it.
        if (!store.HasKey("Login")) return std::nullopt;
        return store.GetInt("Login", -1);
    }
    // The mark is the key's presence and not its value: a stored 0 would still count as pending.
    // That is why clearing it deletes the key.
    bool CloudResetPending() override { return engine::PrefStore::Instance().HasKey(UserData::cloudResetPendingKey); }
    void SetCloudResetPending(bool pending) override {
        auto& store = engine::PrefStore::Instance();
        if (pending)
            store.SetInt(UserData::cloudResetPendingKey, 1);
        else
            store.DeleteKey(UserData::cloudResetPendingKey);
    }
};

// Declared before `firebase`, so at program exit it is destroyed after a manager that is still
// held there.
RecordsForCloud records;
// Owns the manager from WireCloud to UnwireCloud. The hooks below reach it through
// FirebaseManager::Instance and not through this pointer.
std::unique_ptr<cloud::FirebaseManager> firebase;
// Cleared when a new login starts, set by the games sign-in's answer and read by
// title.signInFailure.
bool gamesSignInFailed = false; // the Google button's games sign-in was cancelled or failed

// Opens the stored profile, or makes and stores one when there is no file. Returns nothing when
// the folder is a symbolic link, cannot be made, or holds a profile that does not open.
std::optional<cloud::LocalProfile> PlayerProfile(const std::filesystem::path& dataFolder) {
    // The games service's local player stands in for the Play Games account; made now if it is new.
    auto file = dataFolder / "games" / "profile.txt";
    // The filesystem calls that take `error` report a failure through it instead of throwing, so a
    // bad folder cannot stop the start of the game.
    std::error_code error;
    if (std::filesystem::is_symlink(file.parent_path(), error)) return std::nullopt; // never written through
    auto profile = social::OpenLocalProfile(file);
    // Only a missing file leads to a new profile. One that exists but does not open is left
    // untouched and ends at the nullopt below; replacing it would lose the player id it holds.
    if (!profile && !std::filesystem::exists(file, error)) {
        // A folder that cannot hold the profile (a file named "games", a folder of the system) leaves the
        // games service without one; play goes on.
        std::filesystem::create_directories(file.parent_path(), error);
        // A folder that already exists is no error to create_directories, so this is reached just
        // for real failures.
        if (error) {
            engine::Log::Error("games service: cannot make the folder " + file.parent_path().string() + " (" +
                               error.message() + "); playing without the games service");
            return std::nullopt;
        }
        // Saved at once so that a later start finds this profile, with the same player id, instead
        // of making another.
        profile = social::CreateLocalProfile("Player");
        social::SaveLocalProfile(file, *profile);
    }
    if (!profile) return std::nullopt;
    return cloud::LocalProfile{profile->playerId, profile->displayName};
}
} // namespace
#endif

void WireCloud(const std::filesystem::path& dataFolder, UserDataNotice* notice) {
#ifdef SUDOKU_HAVE_CLOUD
    // The release values, then the player's settings file, then the environment.
    std::string problem;
    auto fromFile =
        cloud::ReadCloudConfigFile(cloud::DefaultCloudConfigPath(), cloud::CloudSettings::Release(), problem);
    // A problem with the file is logged and the start goes on with what the reader returned.
    if (!problem.empty()) engine::Log::Error("cloud settings file not used: " + problem);
    auto settings = cloud::CloudSettings::FromEnvironment(fromFile);
    // Worked out once and copied into the two "offered" hooks below, so their answer stays the
    // same however the manager's state changes.
    const bool offered = settings.SignInConfigured();
    if (!offered)
        engine::Log::Info(settings.configError.empty()
                              ? "cloud: no cloud project configured; sign-in is not offered"
                              : "cloud: settings not usable (" + settings.configError + "); sign-in is not offered");
    // The manager is made even when sign-in is not offered; that case is left to the settings and
    // the "offered" hooks.
    firebase = std::make_unique<cloud::FirebaseManager>(settings, records, PlayerProfile(dataFolder));
#ifdef SUDOKU_HAVE_REVIEW
    firebase->showReview = [] {
        // Static, so the environment is read at the first review request and the same service
        // serves later ones.
        static review::DesktopReviewService service(review::DesktopReviewSettings::FromEnvironment());
        review::ShowReview(service);
    };
#endif
    firebase->gamesServiceUpdate = [] {
        if (SocialManager::Instance) SocialManager::Instance->Initialize();
    };
    // The manager is looked up when a save happens, not captured here, so a save without a manager
    // does nothing.
    UserData::cloudSave = [](const std::string& text) {
        if (cloud::FirebaseManager::Instance) cloud::FirebaseManager::Instance->SaveFireStoreData(text);
    };
    UserData::cloudResetSave = [](const std::string& text) {
        // Takes the same path as an ordinary save; the Reset kind is what lets the manager tell
        // the two apart.
        if (cloud::FirebaseManager::Instance)
            cloud::FirebaseManager::Instance->SaveFireStoreData(text, cloud::CloudSaveKind::Reset);
    };
    screens::ScreenHooks::Get().isCloudSignedIn = [] {
        return cloud::FirebaseManager::Instance && cloud::FirebaseManager::Instance->user.has_value();
    };
    auto& title = TitleServices::Get();
    title.loginEvent = [] {
        // A new attempt must not show the failure of the one before it.
        gamesSignInFailed = false;
        // The cloud account rides on the games account: only a successful games sign-in leads on.
        if (SocialManager::Instance) {
            SocialManager::Instance->AuthenticateUser([](bool signedIn) {
                if (!signedIn) {
                    engine::Log::Info("[Title] the games sign-in did not succeed; no cloud sign-in");
                    gamesSignInFailed = true;
                    return;
                }
                // Looked up again here because the answer may come after loginEvent has returned.
                if (cloud::FirebaseManager::Instance) cloud::FirebaseManager::Instance->LoginEvent();
            });
            return;
        }
        // Without a games service there is nothing to sign in to first, so the cloud login starts
        // directly.
        if (cloud::FirebaseManager::Instance) cloud::FirebaseManager::Instance->LoginEvent();
    };
    title.hasUser = [] {
        return cloud::FirebaseManager::Instance && cloud::FirebaseManager::Instance->user.has_value();
    };
    title.loadFireStoreData = [] {
        if (cloud::FirebaseManager::Instance) cloud::FirebaseManager::Instance->LoadFireStoreData();
    };
    title.isLoaded = [] { return cloud::FirebaseManager::Instance && cloud::FirebaseManager::Instance->isLoaded; };
    title.signInOffered = [offered] { return offered; };
    title.sessionRestoring = [] {
        return cloud::FirebaseManager::Instance && cloud::FirebaseManager::Instance->restoringSession;
    };
    title.loadFailed = [] { return cloud::FirebaseManager::Instance && cloud::FirebaseManager::Instance->loadFailed; };
    if (notice)
        notice->cloudState = [] {
            auto* manager = cloud::FirebaseManager::Instance;
            // Without a manager the notice gets a default state.
            if (!manager) return CloudNoticeState{};
            return CloudNoticeState{manager->cloudBehind, manager->resetPendingNotices};
        };
    screens::ScreenHooks::Get().isCloudSignInOffered = [offered] { return offered; };
    // Returns 0 for no failure, 1 for a failed sign-in and 2 for a cancelled one. The games
    // sign-in is asked first and gives 1 even when it was cancelled, whatever status the cloud
    // manager still holds from an earlier attempt.
    title.signInFailure = [] {
        if (gamesSignInFailed) return 1;
        auto* manager = cloud::FirebaseManager::Instance;
        if (!manager || !manager->lastSignInStatus || *manager->lastSignInStatus == cloud::SignInStatus::Success)
            return 0;
        return *manager->lastSignInStatus == cloud::SignInStatus::Canceled ? 2 : 1;
    };
#else
    (void)dataFolder;
    (void)notice;
#endif
}

void UnwireCloud() {
#ifdef SUDOKU_HAVE_CLOUD
    // A request to a server that does not answer would otherwise hold the closing game until its time-out.
    cloud::CancelHttpRequests();
    // The save hooks go before the manager does, so records saved during its destruction do not
    // call back into it.
    UserData::cloudSave = nullptr;
    UserData::cloudResetSave = nullptr;
    // Does nothing when no manager was made.
    firebase.reset();
#endif
}
