// What the cloud manager needs from the player's records; the records layer implements it.
#pragma once

#include <optional>
#include <string>

namespace cloud {

/// The records side of the cloud copy. All calls come on the main thread.
class CloudRecords {
public:
    virtual ~CloudRecords() = default;
    /// The user record as stored locally ("{reserved}_{hintCount}_{clearStage}").
    virtual std::string UserRecordText() = 0;
    /// Merges a well-formed cloud user record (larger hint count, larger stage count) and saves locally.
    virtual void MergeCloudText(const std::string& text) = 0;
    /// Asks the games service for its cloud copy of the earlier format (a first sign-in finds no document).
    virtual void RequestLegacyCloudCopy() = 0;
    /// The "Login" preference: none when absent, -1 guest, 0 signed in and loading, 1 signed in and loaded.
    virtual std::optional<int> LoginState() = 0;
    /// Whether a reset of all data still has to replace the cloud copy (a key that the reset itself keeps).
    virtual bool CloudResetPending() = 0;
    /// Records or removes that pending reset.
    virtual void SetCloudResetPending(bool pending) = 0;
};

} // namespace cloud
