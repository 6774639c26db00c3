// The one merge of two copies of the progress record (this device's and the cloud's), used by the records and by
// the cloud client alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace player {

/// The three values of a user record "{reserved}_{hintCount}_{clearStage}".
struct UserRecordValues {
    int reserved = 0;
    int hintCount = 0;
    int clearStage = 0;
};

/// Reads a user record: at least three "_"-separated pieces, the hint count and the progress 32-bit integers (the
/// reserved piece falls back to 0 when it is not one). Hints are read within 0..maxHintCount, progress within
/// 0..300. None for anything else.
std::optional<UserRecordValues> ParseUserRecord(std::string_view text);

/// The record text of `values`.
std::string UserRecordText(const UserRecordValues& values);

/// The merge of `ours` with `other`: our reserved field, the larger hint count, the larger progress.
UserRecordValues MergeUserRecords(const UserRecordValues& ours, const UserRecordValues& other);

/// The same on record texts: `ours` merged with `other`; `ours` unchanged when `other` is none or not readable.
std::string MergeUserRecordText(const std::string& ours, const std::optional<std::string>& other);

} // namespace player
