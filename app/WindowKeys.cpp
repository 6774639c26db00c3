// Window keys: fullscreen and quit, before the frame's keys reach the screens.
#include "app/WindowKeys.h"

#include <algorithm>

// Runs the callbacks for window keys in event order, then erases those events so that the game's
// input step does not see them.
void WindowKeys::Take(std::vector<engine::InputEvent>& events) const {
    auto isWindowKey = [](const engine::InputEvent& e) {
        if (e.type != engine::InputEvent::Type::KeyDown) return false;
        return e.key == engine::Key::F11 || (e.alt && e.key == engine::Key::Return) ||
               (e.ctrl && e.key == engine::Key::Q);
    };
    for (const auto& e : events) {
        if (!isWindowKey(e)) continue;
        if (e.key == engine::Key::Q) {
            if (quit) quit();
        } else if (toggleFullscreen) {
            toggleFullscreen();
        }
    }
    // The same test decides removal, so a key with an unset callback is still swallowed; key
    // releases stay.
    events.erase(std::remove_if(events.begin(), events.end(), isWindowKey), events.end());
}
