// The desktop games service's local player: an id and a display name kept in a small file of the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace social {

/// The local player.
struct LocalProfile {
    std::string playerId;
    std::string displayName;
};

/// Parses the profile file's text (LF or CRLF lines); nothing when it holds no valid id.
std::optional<LocalProfile> ParseLocalProfile(const std::string& content);

/// Reads the profile file (LF or CRLF lines); nothing when it is missing or damaged.
std::optional<LocalProfile> LoadLocalProfile(const std::filesystem::path& file);

/// Reads the profile file; a file that is there but cannot be read is renamed aside
/// ("profile.txt.damaged-YYYYMMDD-HHMMSS", logged) so that it is never replaced silently. Nothing then, or when
/// there is no file.
std::optional<LocalProfile> OpenLocalProfile(const std::filesystem::path& file);

/// Writes the profile file atomically; false when it cannot be written.
bool SaveLocalProfile(const std::filesystem::path& file, const LocalProfile& profile);

/// A new player with a fresh random id ("g" and 20 digits) and the given name.
LocalProfile CreateLocalProfile(const std::string& displayName);

/// Whether `id` is a well-formed player id (1-64 of [A-Za-z0-9_-]); ids name files, so nothing else passes.
bool IsValidPlayerId(const std::string& id);

} // namespace social
