// The player's records: progress (`UserDataSet`) and options (`OptionDataSet`), kept as "_"-joined decimal
// texts in the preference store, and `UserData`, their single owner for the whole run.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

/// The progress record: stored under "User" as "{reserved}_{hintCount}_{clearStage}".
class UserDataSet {
public:
    static constexpr int stageCount = 300;
    /// Hints in a first start's stock.
    static constexpr int firstStartHints = 5;

    int reserved = 0;
    int hintCount = 0;

    /// Stages cleared in order (0..300); also the index of the next stage to play.
    int clearStage() const { return _clearStage; }
    /// Sets the progress, clamped to 0..300.
    void SetClearStage(int value);

    /// Loads the record from "User" (a missing record gives 5 hints and writes "LoadOld" = 0).
    void GetUserData();
    /// Writes "User".
    void SetUserData() const;
    /// The record as stored: "{0}_{1}_{2}".
    std::string ToText() const;
    /// Sends the record text to the cloud document.
    void SaveFireStore() const;
    /// Merges the cloud document's text: larger hints, larger progress, then a local save.
    void LoadFireStore(std::string_view saveData);

private:
    int _clearStage = 0;
};

/// The options record: stored under "Option" as "{bgm}_{sfx}_{language}_{totalPlayTime}_{gamelevel}_{colorMode}".
class OptionDataSet {
public:
    OptionDataSet();

    bool isBGMOn() const { return _isBGMOn; }
    bool isSFXOn() const { return _isSFXOn; }
    /// Sets music on or off, first telling the sound service.
    void SetBGMOn(bool on);
    /// Sets effects on or off, first telling the sound service.
    void SetSFXOn(bool on);

    int language = 0;
    double totalPlayTime = 0;
    int gamelevel = 0;
    int colorMode = 0;

    /// Loads the record from "Option" (a missing record gives the device's language and the defaults).
    void GetOptionData();
    /// Writes "Option".
    void SetOptionData() const;
    std::string ToText() const;

    /// The sound service's listeners for the two switches (set by the sound manager).
    static inline std::function<void(bool)> onBGMChanged;
    static inline std::function<void(bool)> onSFXChanged;

private:
    bool _isBGMOn = true;
    bool _isSFXOn = true;
};

/// Owner of the records for the whole run; its class-wide operations act on `Instance`.
class UserData : public engine::Behaviour {
public:
    UserData();
    ~UserData() override;

    static inline UserData* Instance = nullptr;
    static UserDataSet& Data();
    static OptionDataSet& Opiton();

    /// Writes "Option" then "User" as one batch; a cloud save then sends the user record to the cloud document.
    static void Save(bool isCloudSave);
    /// Turns the music (`music`) or the effects switch to `on` and stores the switch with the records in one
    /// batch, so that a kill never leaves the switch and the options record disagreeing.
    static void SetSwitch(bool music, bool on);
    /// Hints in stock after a watched rewarded video (set, not added).
    static constexpr int rewardedHintCount = 3;
    /// Sets the hint stock to `rewardedHintCount` and saves the records locally at once (`Save(false)`).
    static void RewardHints();
    /// Reads "Option" then "User" again.
    static void Load(int saveValue = 0);
    /// The reset of all data offered by the options panel.
    static void Reset();

    /// The start-up load; runs once, when the object starts.
    void LoadData();
    void ResetEvent();
    /// The cloud save sequence alone, without a local write.
    void SaveFireStore();
    void Start() override { LoadData(); }

    UserDataSet data;
    OptionDataSet option;

    // Seams to the services, set when the start-up scene is wired (defaults only log).
    /// Sends the user record text to the cloud document.
    static inline std::function<void(const std::string&)> cloudSave;
    /// Sends the reset's user record text: it replaces the cloud document at once (falls back to `cloudSave`).
    static inline std::function<void(const std::string&)> cloudResetSave;
    /// Asks the games service for the earlier format's cloud copy.
    static inline std::function<void()> loadFromGamesServiceCloud;
    /// Asks the games service to store `text` as its cloud copy.
    static inline std::function<void(const std::string&)> saveToGamesServiceCloud;
    /// Imports the earlier format's file into the records; returns whether a file was taken over.
    static inline std::function<bool(UserDataSet&, OptionDataSet&)> importLegacyFile;
    /// The device's language code for a first start.
    static inline int systemLanguage = 10;
    /// The key that marks a reset the cloud copy has not had yet; the reset keeps it, as it keeps the language.
    static constexpr const char* cloudResetPendingKey = "CloudResetPending";
};
