// Connects the cloud sign-in and progress document to the records and the title screen.
#pragma once

#include <filesystem>

class UserDataNotice;

/// Creates the cloud manager over the player records (after they are loaded) and wires the title screen, the
/// records' cloud saves and the cloud line of `notice` (when given) to it. Does nothing in a build without the
/// cloud clients.
void WireCloud(const std::filesystem::path& dataFolder, UserDataNotice* notice = nullptr);
/// Destroys the cloud manager (before the engine shuts down).
void UnwireCloud();
