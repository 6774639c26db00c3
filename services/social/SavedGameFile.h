// One saved game on disk: its metadata and bytes in one file, so an atomic replace keeps them together.
#pragma once

#include "services/social/SocialService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace social {

/// A saved game as stored.
struct StoredSavedGame {
    SavedGameMetadata metadata;
    std::vector<std::uint8_t> data;
};

/// Whether `name` may name a saved game (1-100 of [A-Za-z0-9_.-], not starting with '.').
bool IsValidSavedGameName(const std::string& name);

/// The text form of a stored saved game.
std::string EncodeSavedGame(const StoredSavedGame& game);

/// Parses the text form; nothing when it is damaged or truncated.
std::optional<StoredSavedGame> DecodeSavedGame(const std::string& text);

} // namespace social
