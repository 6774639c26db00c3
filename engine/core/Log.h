// The engine's log: timestamped lines to stderr and, once a file is set, to that file as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Process-wide log sink. Safe to call from any thread.
class Log {
public:
    /// The size past which the file is rotated: 1 MB.
    static constexpr std::uintmax_t maxFileBytes = 1024 * 1024;
    /// Also append every later line to `file` (created when missing, opened close-on-exec). Past `capBytes` it is
    /// renamed to "<file>.1" (the one older copy, replacing an earlier one) and a new file starts.
    static void SetFile(const std::filesystem::path& file, std::uintmax_t capBytes = maxFileBytes);
    /// Stop writing to the file (stderr stays).
    static void CloseFile();
    /// Write one line with a timestamp and the level's tag; the message is escaped (`EscapeForLog`).
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

} // namespace engine
