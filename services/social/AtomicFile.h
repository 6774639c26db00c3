// Whole-file writes that a killed process can never leave half done: temp file, flush and fsync, rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace social {

/// Replaces `path` with `content` atomically: a reader (or the next run) sees the old or the new whole file.
/// Creates missing parent folders. Returns false (and leaves the old file) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The whole content of `path`, or nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace social
