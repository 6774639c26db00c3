// Reading, merging and writing the user record's three values.
#include "game/player/ProgressMerge.h"

#include "game/player/RecordText.h"

#include <algorithm>

namespace player {

namespace {
constexpr int lastStage = 300;
}

std::optional<UserRecordValues> ParseUserRecord(std::string_view text) {
    auto pieces = SplitPieces(text);
    if (pieces.size() < 3) return std::nullopt;
    auto hints = ParseInt(pieces[1]);
    auto stage = ParseInt(pieces[2]);
    if (!hints || !stage) return std::nullopt;
    return UserRecordValues{ParseInt(pieces[0]).value_or(0), ClampHintCount(*hints), std::clamp(*stage, 0, lastStage)};
}

std::string UserRecordText(const UserRecordValues& values) {
    return std::to_string(values.reserved) + "_" + std::to_string(values.hintCount) + "_" +
           std::to_string(values.clearStage);
}

UserRecordValues MergeUserRecords(const UserRecordValues& ours, const UserRecordValues& other) {
    return {ours.reserved, std::max(ours.hintCount, other.hintCount), std::max(ours.clearStage, other.clearStage)};
}

std::string MergeUserRecordText(const std::string& ours, const std::optional<std::string>& other) {
    auto mine = ParseUserRecord(ours);
    auto theirs = other ? ParseUserRecord(*other) : std::nullopt;
    if (!mine || !theirs) return ours;
    return UserRecordText(MergeUserRecords(*mine, *theirs));
}

} // namespace player
