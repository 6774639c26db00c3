// The desktop rewarded "video": a full-screen night sky with a drifting moon and stars, a countdown and a
// close button, above every scene.
#pragma once

#include "engine/anim/Coroutine.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Text;
class Image;
} // namespace engine

namespace ads {

/// The overlay on the persistent canvas "AdOverlay": `AdOverlay/Panel/Countdown` shows the seconds left,
/// `AdOverlay/Panel/Close` closes it at any time. It is built the first time it is shown.
class RewardOverlay {
public:
    /// Above the scenes, below the loading overlay (1000).
    static constexpr int sortOrder = 900;
    /// The overlay's texts in the player's language: the text of `id`, or `fallback` (set by the app).
    static inline std::function<std::string(std::string_view id, std::string_view fallback)> translate;

    RewardOverlay() = default;
    ~RewardOverlay();
    RewardOverlay(const RewardOverlay&) = delete;
    RewardOverlay& operator=(const RewardOverlay&) = delete;

    /// Shows the video for `seconds`: `onEarned` runs when the countdown reaches 0, `onClosed` when the player
    /// closes it (before or after the end). False when a video is already on screen.
    bool Show(double seconds, std::function<void()> onEarned, std::function<void()> onClosed);
    /// Closes the video as the close button does.
    void Close();
    /// Whether a video is on screen.
    bool IsShowing() const { return showing; }
    /// Whether the countdown of the video on screen has reached its end.
    bool IsEarned() const { return earned; }

private:
    static constexpr int starCount = 7;
    void Build();
    engine::Routine Play();
    void Animate(double elapsed);

    engine::Node* root = nullptr;
    engine::Node* moon = nullptr;
    std::array<engine::Node*, starCount> stars{};
    std::array<engine::Image*, starCount> starImages{};
    engine::Text* countdown = nullptr;
    engine::Text* message = nullptr;
    double length = 0;
    double startedAt = 0;
    int shownSeconds = -1;
    /// The message for each second left, made when the video starts: the frames of the video allocate nothing.
    std::vector<std::string> countdownMessages;
    std::string earnedMessage;
    bool showing = false;
    bool earned = false;
    std::function<void()> earnedHandler;
    std::function<void()> closedHandler;
};

} // namespace ads
