// Connects the game's parts at start-up: the persistent managers, the seams between them, the scenes.
#pragma once

#include "app/CommandLine.h"

#include <filesystem>

namespace platform {
class SdlHost;
}

/// Creates the persistent managers and registers every scene. Call once the preference store is set.
void WireGame(const CommandLine& options, const std::filesystem::path& dataFolder, platform::SdlHost& host);
/// Releases what `WireGame` made outside the engine (the cloud manager), before the engine shuts down.
void UnwireGame();
/// Keeps the text font in step with the player's language (cheap; once a frame).
void FollowLanguage();
