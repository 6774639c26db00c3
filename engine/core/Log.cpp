// Timestamped log lines to stderr and an optional file, which is kept below its size cap by one older copy.
#include "engine/core/Log.h"

#include "engine/core/LogText.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;
std::filesystem::path logPath;
std::uintmax_t logBytes = 0;
std::uintmax_t logCap = Log::maxFileBytes;

// Opens the log file for appending, close-on-exec (children the game starts must not inherit it), readable by
// its owner only, and never through a symbolic link (lines would be appended to whatever it points at).
void OpenLogFile() {
    const int fd = open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == ELOOP)
        std::fprintf(stderr, "the log file %s is a symbolic link; not writing to it (remove it)\n",
                     EscapeForLog(logPath.string()).c_str());
    logFile = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (fd >= 0 && !logFile) close(fd);
    std::error_code error;
    logBytes = logFile ? std::filesystem::file_size(logPath, error) : 0;
    if (error) logBytes = 0;
}

// Past the cap the file becomes the one older copy ("log.txt.1", replacing an earlier one) and a new file starts.
void RotateIfFull() {
    if (!logFile || logBytes < logCap) return;
    std::fclose(logFile);
    logFile = nullptr;
    std::filesystem::path older = logPath;
    older += ".1";
    std::error_code error;
    std::filesystem::rename(logPath, older, error);
    OpenLogFile();
}

const char* Tag(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    }
    return "INFO";
}
} // namespace

void Log::SetFile(const std::filesystem::path& file, std::uintmax_t capBytes) {
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logPath = file;
    logCap = capBytes;
    OpenLogFile();
    RotateIfFull();
}

void Log::CloseFile() {
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
}

void Log::Write(LogLevel level, std::string_view message) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

    // Every value in a line is escaped: a line break or raw bytes in a value can never forge a line.
    std::string safe = EscapeForLog(message);
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "%s.%03d [%s] %s\n", stamp, millis, Tag(level), safe.c_str());
    if (logFile) {
        int written = std::fprintf(logFile, "%s.%03d [%s] %s\n", stamp, millis, Tag(level), safe.c_str());
        std::fflush(logFile);
        if (written > 0) logBytes += std::uintmax_t(written);
        RotateIfFull();
    }
}

} // namespace engine
