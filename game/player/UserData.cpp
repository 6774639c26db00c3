// Loading, saving, merging and resetting the player's records.
#include "game/player/UserData.h"

#include "engine/core/PrefStore.h"
#include "game/DebugX.h"
#include "game/player/ProgressMerge.h"
#include "game/player/RecordText.h"

#include <algorithm>

namespace {
// Moves the player's progress and options between memory and the preference store, and merges or
// replaces the cloud copy. LoadData reads both records, or tries the legacy import first when
// there is no "User" key, and ends in Save, which writes both back. Save, Load and Reset work on
// the object in Instance. The services are reached through static hooks that may be empty, so they
// must be set before the load, save or reset that should use them.
engine::PrefStore& Store() { return engine::PrefStore::Instance(); }

// A piece that is missing or not a number falls back, with a warning naming the record and field.
int IntPiece(const std::vector<std::string_view>& pieces, size_t index, int fallback, const char* record,
             const char* field) {
    // A short record is normal input here: an index past the end takes the same fallback as an
    // unreadable number, so callers need no size check.
    if (index < pieces.size())
        if (auto value = player::ParseInt(pieces[index])) return *value;
    DebugX::LogWarning(std::string("stored ") + record + " record has no readable " + field + "; using " +
                       std::to_string(fallback));
    return fallback;
}
} // namespace

void UserDataSet::SetClearStage(int value) { _clearStage = std::clamp(value, 0, stageCount); }

std::string UserDataSet::ToText() const {
    return std::to_string(reserved) + "_" + std::to_string(hintCount) + "_" + std::to_string(_clearStage);
}

void UserDataSet::GetUserData() {
    // Without a record, "LoadOld" = 0 marks the earlier cloud copy as still to be requested;
    // LoadData reads that mark right after this call. The reserved field keeps its value.
    if (!Store().HasKey("User")) {
        hintCount = firstStartHints;
        SetClearStage(0);
        Store().SetInt("LoadOld", 0);
        return;
    }
    // The pieces are views into this string, so it has to stay a named local until the last field
    // is read.
    auto text = Store().GetString("User");
    auto pieces = player::SplitPieces(text);
    reserved = IntPiece(pieces, 0, 0, "user", "reserved field");
    hintCount = player::ClampHintCount(IntPiece(pieces, 1, firstStartHints, "user", "hint count"));
    SetClearStage(IntPiece(pieces, 2, 0, "user", "progress"));
}

void UserDataSet::SetUserData() const { Store().SetString("User", ToText()); }

void UserDataSet::SaveFireStore() const {
    if (UserData::cloudSave)
        UserData::cloudSave(ToText());
    else
        DebugX::Log("cloud save skipped: no cloud service");
}

void UserDataSet::LoadFireStore(std::string_view saveData) {
    auto cloud = player::ParseUserRecord(saveData);
    if (!cloud) {
        // A damaged cloud copy must not touch the local records.
        DebugX::LogWarning("cloud progress record is not readable; ignored");
        return;
    }
    auto merged = player::MergeUserRecords({reserved, hintCount, _clearStage}, *cloud);
    hintCount = merged.hintCount;
    SetClearStage(merged.clearStage);
    UserData::Save(false);
}

OptionDataSet::OptionDataSet() {
    // Going through the setters means that constructing an options object also calls the sound
    // listeners, if they are set. ResetEvent relies on a fresh object and so announces both
    // switches as on.
    SetBGMOn(true);
    SetSFXOn(true);
}

void OptionDataSet::SetBGMOn(bool on) {
    // The listener runs before the field changes, so it must use its argument; isBGMOn() still
    // gives the old value during the call. SetSFXOn keeps the same order.
    if (onBGMChanged) onBGMChanged(on);
    _isBGMOn = on;
}

void OptionDataSet::SetSFXOn(bool on) {
    if (onSFXChanged) onSFXChanged(on);
    _isSFXOn = on;
}

std::string OptionDataSet::ToText() const {
    return std::string(_isBGMOn ? "1" : "0") + "_" + (_isSFXOn ? "1" : "0") + "_" + std::to_string(language) + "_" +
           player::FormatDouble(totalPlayTime) + "_" + std::to_string(gamelevel) + "_" + std::to_string(colorMode);
}

void OptionDataSet::GetOptionData() {
    if (!Store().HasKey("Option")) {
        SetBGMOn(true);
        SetSFXOn(true);
        language = UserData::systemLanguage;
        totalPlayTime = 0;
        gamelevel = 0;
        colorMode = 0;
        return;
    }
    auto text = Store().GetString("Option");
    auto pieces = player::SplitPieces(text);
    // A short record is still read: the pieces that exist are used and the others get their
    // defaults. For example, "0_1_10" keeps its switches and language, with play time, difficulty
    // and colour mode at 0.
    if (pieces.size() < 6) DebugX::LogWarning("stored option record has too few fields");
    // "1" is on, "0" off; a missing, empty or unreadable piece keeps the default (on).
    auto switchPiece = [&](size_t index, const char* field) {
        auto value = index < pieces.size() ? player::ParseSwitch(pieces[index]) : std::nullopt;
        // A switch that is absent altogether gets no warning of its own, as the field count above
        // has already reported it.
        if (!value && index < pieces.size())
            DebugX::LogWarning(std::string("stored option record has no readable ") + field + "; using on");
        return value.value_or(true);
    };
    SetBGMOn(switchPiece(0, "music switch"));
    SetSFXOn(switchPiece(1, "effects switch"));
    language = IntPiece(pieces, 2, UserData::systemLanguage, "option", "language");
    auto playTime = pieces.size() > 3 ? player::ParseDouble(pieces[3]) : std::nullopt;
    totalPlayTime = playTime.value_or(0);
    gamelevel = IntPiece(pieces, 4, 0, "option", "difficulty");
    // The number is replaced, not clamped: a stored 7 becomes 0, not 2.
    if (gamelevel < 0 || gamelevel > 2) {
        // The puzzle loader and the main screen index by the difficulty.
        DebugX::LogWarning("stored difficulty " + std::to_string(gamelevel) + " is out of range; using Easy");
        gamelevel = 0;
    }
    colorMode = IntPiece(pieces, 5, 0, "option", "colour mode");
}

void OptionDataSet::SetOptionData() const { Store().SetString("Option", ToText()); }

UserData::UserData() { Instance = this; }

UserData::~UserData() {
    // If a newer object has taken over Instance, destroying the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

// Needs a live UserData: unlike Save, Load and Reset, the two accessors do not test Instance.
UserDataSet& UserData::Data() { return Instance->data; }
OptionDataSet& UserData::Opiton() { return Instance->option; }

void UserData::Save(bool isCloudSave) {
    if (!Instance) return;
    {
        engine::PrefBatch batch(Store()); // both records or neither
        Instance->option.SetOptionData();
        Instance->data.SetUserData();
    }
    // The batch has been closed by the block above, so the local write is finished before the
    // cloud is called.
    if (isCloudSave) Instance->SaveFireStore();
}

void UserData::SetSwitch(bool music, bool on) {
    if (!Instance) return;
    engine::PrefBatch batch(Store()); // the switch's own key and the options record together
    if (music)
        Instance->option.SetBGMOn(on);
    else
        Instance->option.SetSFXOn(on);
    Save(false);
}

void UserData::RewardHints() {
    if (!Instance) {
        DebugX::LogWarning("hint refill: no player records");
        return;
    }
    Instance->data.hintCount = rewardedHintCount;
    Save(false);
}

void UserData::Load(int) {
    if (!Instance) return;
    Instance->option.GetOptionData();
    Instance->data.GetUserData();
}

void UserData::Reset() {
    if (Instance) Instance->ResetEvent();
}

void UserData::SaveFireStore() { data.SaveFireStore(); }

void UserData::LoadData() {
    // The "User" key decides whether this is a first start. The Save at the end creates it, so a
    // later start skips the import and the cloud request.
    if (Store().HasKey("User")) {
        data.GetUserData();
        option.GetOptionData();
    } else {
        bool imported = importLegacyFile && importLegacyFile(data, option);
        if (!imported) {
            data.GetUserData();
            option.GetOptionData();
        }
        // When nothing was imported, GetUserData has already written 0. After an import the mark
        // may be absent, and a value that is already there is kept.
        if (!Store().HasKey("LoadOld")) Store().SetInt("LoadOld", 0);
        if (Store().GetInt("LoadOld", 0) == 0) {
            if (loadFromGamesServiceCloud)
                loadFromGamesServiceCloud();
            else
                DebugX::Log("no games service: the earlier cloud copy is not requested");
        }
    }
    Save(false);
}

void UserData::ResetEvent() {
    int keptReserved = data.reserved;
    int keptLanguage = option.language;
    // A player who signed in has a cloud copy that this reset must replace, now or at the next sign-in; the mark
    // stays until the cloud side has done it (and survives further resets).
    const bool cloudResetDue =
        Store().HasKey(cloudResetPendingKey) || (Store().HasKey("Login") && Store().GetInt("Login", -1) >= 0);
    data = UserDataSet();
    option = OptionDataSet();
    {
        // One transaction: a kill never leaves an emptied store that would import old records again.
        engine::PrefBatch batch(Store());
        Store().DeleteAll();
        Store().SetInt("LoadOld", 1);
        if (saveToGamesServiceCloud) saveToGamesServiceCloud("");
        data.reserved = keptReserved;
        option.language = keptLanguage;
        if (cloudResetDue) Store().SetInt(cloudResetPendingKey, 1);
        Save(false);
    }
    // The reset's copy must replace the cloud document, never wait behind a merge that would undo it.
    if (cloudResetSave)
        cloudResetSave(data.ToText());
    else
        SaveFireStore();
}
