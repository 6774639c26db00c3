// Reading the earlier storage format (an enciphered XML document) and taking its values over into the records.
#pragma once

#include "game/player/Cipher.h"
#include "game/player/UserData.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace player {

/// The values the import takes over from an earlier-format document.
struct LegacyData {
    bool music = true;           // root attribute "music"
    bool sound = true;           // root attribute "sound"
    std::optional<int> level;    // root attribute "level", only when present and 0..2
    double totalPlayTime = 0;    // root attribute "total_play_time"
    int highestClearedStage = 0; // highest "stageNum" among entries whose "clear" is true, at least 0
};

/// Why an earlier-format document could not be taken over.
enum class LegacyFailure {
    None,
    NoFile,           // there is no legacy file (not an error: start as a new player)
    Unreadable,       // the file exists but cannot be read
    Decipher,         // the text is not valid cipher text for the key (see `cipherFailure`)
    NotXml,           // the deciphered text is not a well-formed XML document
    NoRoot,           // the document has no root element "stage_datas"
    MissingAttribute, // "music", "sound" or "total_play_time" is missing
    MissingElement,   // a "stage_data" entry lacks "stageNum" or "clear"
    BadValue,         // a value that must be a number or a boolean word does not parse
    TooLarge,         // the file or saved-game text is larger than `legacyMaxBytes`
    TooDeep,          // elements nest deeper than `legacyMaxDepth`
};

/// The outcome of reading one earlier-format document.
struct LegacyParseResult {
    LegacyData data;
    LegacyFailure failure = LegacyFailure::None;
    CipherFailure cipherFailure = CipherFailure::None;
    std::string detail; // which attribute, element or value failed (never any key material)

    /// Whether `data` holds the document's values.
    bool Ok() const { return failure == LegacyFailure::None; }
    /// One line for the log.
    std::string Describe() const;
};

/// The highest progress counter value.
constexpr int legacyMaxStage = 300;

/// The largest legacy file or saved-game text read; the real ones are a few kilobytes.
constexpr std::size_t legacyMaxBytes = 1024 * 1024;

/// The deepest element nesting accepted (the real documents nest three levels).
constexpr int legacyMaxDepth = 64;

/// The legacy file under the persistent data folder: "<folder>/User/user_data.xml".
std::filesystem::path LegacyFilePath(const std::filesystem::path& dataFolder);

/// Parses a deciphered earlier-format XML document.
LegacyParseResult ParseLegacyDocument(std::string_view xml);

/// Deciphers `cipherText` with `encryption` and parses the document (the saved game's text or the file's).
LegacyParseResult ParseLegacyText(const Encryption& encryption, std::string_view cipherText);

/// Reads, deciphers and parses the legacy file under `dataFolder`; never changes the file.
LegacyParseResult ReadLegacyFile(const Encryption& encryption, const std::filesystem::path& dataFolder);

/// Whether saved-game text is long enough to be earlier-format data (more than 4 characters).
bool IsLegacyCloudText(std::string_view cloudData);

/// The stage count rule: the larger of the document's highest cleared stage and `current`, within 0..300.
inline int MergeLegacyStageCount(const LegacyData& legacy, int current) {
    return std::clamp(std::max(legacy.highestClearedStage, current), 0, legacyMaxStage);
}

/// Takes the stage progress over into a progress record (`clearStage()` / `SetClearStage(int)`).
template <class UserRecord> void ApplyLegacyStages(const LegacyData& legacy, UserRecord& data) {
    data.SetClearStage(MergeLegacyStageCount(legacy, data.clearStage()));
}

/// The file import's mapping: language from the device, music and effects through their setters, the stage
/// count, the difficulty when the document gives a valid one, the play time. Other fields keep their values.
template <class UserRecord, class OptionRecord>
void ApplyLegacyFile(const LegacyData& legacy, UserRecord& data, OptionRecord& option, int systemLanguage) {
    option.language = systemLanguage;
    option.SetBGMOn(legacy.music);
    option.SetSFXOn(legacy.sound);
    ApplyLegacyStages(legacy, data);
    if (legacy.level) option.gamelevel = *legacy.level;
    option.totalPlayTime = legacy.totalPlayTime;
}

/// `UserData.LoadOldData`'s import for a first start: when the legacy file under `dataFolder` can be read, takes it
/// over into `data` and `option` (language = `systemLanguage`) and returns true. Without a file, or when the file
/// cannot be deciphered or parsed (logged), changes nothing and returns false: the caller then starts as if there
/// were no legacy file. Never writes anything.
bool LoadOldData(const Encryption& encryption, const std::filesystem::path& dataFolder, int systemLanguage,
                 UserDataSet& data, OptionDataSet& option);

/// `UserData.LoadCloudOldData`: text of 4 characters or fewer is ignored; otherwise the saved game's stage count
/// is merged into `UserData.Data`, "LoadOld" becomes 1 and the records are saved with cloud. Text that cannot be
/// deciphered or parsed is logged and changes nothing ("LoadOld" keeps its value). Returns whether it imported.
bool LoadCloudOldData(const Encryption& encryption, std::string_view cloudData);

} // namespace player
