// The game's link to the games service: sign-in, the achievements screen and the one saved game per player.
#pragma once

#include "engine/scene/Behaviour.h"
#include "services/social/SocialService.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// Kept for the whole run. Holds the save and load states of the saved game "{playerId}_DATA" and answers the
/// waiting callbacks when a state returns to idle. Everything runs on the main thread.
class SocialManager : public engine::Behaviour {
public:
    /// The manager in use, or null.
    static inline SocialManager* Instance = nullptr;

    /// A manager over `service`; registers itself as `Instance`.
    explicit SocialManager(social::SocialService& service);
    /// Clears `Instance` when it is this manager; answers still on their way are dropped.
    ~SocialManager() override;
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    /// Receives the text of a non-empty saved game (the player records' `LoadCloudOldData`).
    std::function<void(const std::string&)> userData;
    /// Whether the device can reach the network (the platform's reachability); always true when empty.
    std::function<bool()> isNetworkReachable;
    /// The clock for the saved game's metadata (system clock when empty).
    std::function<std::chrono::system_clock::time_point()> clock;

    std::function<void(bool)> authenticateCallback;
    bool bOnSaving = false;
    bool bSaveSuccess = false;
    std::function<void(bool)> saveCallback;
    bool bOnLoading = false;
    bool bLoadSuccess = false;
    std::function<void(bool)> loadCallback;
    std::string saveData;

    /// Activates the games service as the platform's service, with its debug log on, and signs a returning
    /// player in without asking (so that unlocks are recorded when they happen).
    void Initialize();
    /// The same as `Initialize`.
    void InitSocialPlatform();
    /// Whether the local player is signed in to the games service.
    bool IsAuthenticated() const;

    /// Whether a save is under way.
    bool IsOnSaving() const { return bOnSaving; }
    /// Sets the save flag, then answers and clears a waiting `saveCallback` with `bSaveSuccess`.
    void SetOnSaving(bool value);
    /// Whether a load is under way.
    bool IsOnLoading() const { return bOnLoading; }
    /// Sets the load flag, then answers and clears a waiting `loadCallback` with `bLoadSuccess`.
    void SetOnLoading(bool value);

    /// Signs the local player in; `callback` (kept in `authenticateCallback`) gets whether it worked.
    void AuthenticateUser(std::function<void(bool)> callback = {});
    /// Non-interactive sign-in check: `callback` gets the service's status (Success, InternalError, Canceled).
    void CheckSignIn(std::function<void(social::SignInStatus)> callback);
    /// Starts a sign-in, then opens the achievements screen when the player is signed in at that moment.
    void ShowAchievements();
    /// Reports 100 percent progress of `achieveId`; `callback` gets the service's answer.
    void UnlockAchievement(const std::string& achieveId, std::function<void(bool)> callback = {});
    /// Writes `data` as the saved game; without network answers false at once; before any load of this run
    /// has started successfully it loads instead and writes nothing.
    void SaveToCloud(std::string data, std::function<void(bool)> callback = {});
    /// Signs in and reads the saved game; non-empty text goes to `userData`.
    void LoadFromCloud(std::function<void(bool)> callback = {});

    /// The saved game's name for the signed-in player: "{playerId}_DATA".
    std::string SavedGameName() const;
    /// The metadata a save writes at `now`: played time = UTC time of day, description "Saved at " + UTC time.
    static social::SavedGameUpdate MetadataAt(std::chrono::system_clock::time_point now);

private:
    void Save(std::string data);
    void Load();
    std::chrono::system_clock::time_point Now() const;
    /// Wraps an answer so that it is dropped once this manager is gone.
    template <class... Args, class Step> std::function<void(Args...)> Guard(Step step);

    social::SocialService& service;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
