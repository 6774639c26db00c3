// Timestamped log lines to stderr and an optional file.
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;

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

void Log::SetFile(const std::filesystem::path& file) {
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = std::fopen(file.c_str(), "a");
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

    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "%s.%03d [%s] %.*s\n", stamp, millis, Tag(level), int(message.size()), message.data());
    if (logFile) {
        std::fprintf(logFile, "%s.%03d [%s] %.*s\n", stamp, millis, Tag(level), int(message.size()), message.data());
        std::fflush(logFile);
    }
}

} // namespace engine
