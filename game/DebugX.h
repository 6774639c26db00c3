// The game's logging front: three levels onto the engine's log.
#pragma once

#include "engine/core/Log.h"

#include <string_view>

/// Log lines of the game. Errors are for service failures; warnings for data the game had to mend.
class DebugX {
public:
    static void Log(std::string_view message) { engine::Log::Info(message); }
    static void LogWarning(std::string_view message) { engine::Log::Warning(message); }
    static void LogError(std::string_view message) { engine::Log::Error(message); }
};
