// The player's cloud settings file: which cloud project the game signs in to.
#pragma once

#include "services/cloud/CloudSettings.h"

#include <filesystem>
#include <string>

namespace cloud {

/// `$XDG_CONFIG_HOME/sudoku-story/cloud.conf`, or `~/.config/sudoku-story/cloud.conf`; empty without either.
std::filesystem::path DefaultCloudConfigPath();

/// `base` with the values of the settings file at `path`: lines `key = value` with the keys project-id, database-id,
/// api-key, oauth-client-id and oauth-client-secret; `#` starts a comment. A missing file changes nothing. An
/// unreadable file, an unknown key or a line without `=` leaves `base` as it was and is described in `problem`.
/// The values are checked later by CloudSettings::Validate.
CloudSettings ReadCloudConfigFile(const std::filesystem::path& path, CloudSettings base, std::string& problem);

} // namespace cloud
