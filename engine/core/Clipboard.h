// The one way the game reads and writes the desktop's clipboard; an in-memory one until the app sets another.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Copy and paste of text for every part of the game. The app sets the desktop's clipboard (SDL's) when a window
/// runs; headless runs and tests keep the in-memory clipboard, which the automation driver fills.
class Clipboard {
public:
    using Reader = std::function<std::string()>;
    using Writer = std::function<void(const std::string&)>;
    /// Sets where text goes and comes from; empty functions bring back the in-memory clipboard.
    static void SetBackend(Reader reader, Writer writer);
    /// The clipboard's text (empty when it holds none). Untrusted: any length, any bytes.
    static std::string Get();
    /// Puts `text` on the clipboard.
    static void Set(const std::string& text);
};

} // namespace engine
