// Building and playing the rewarded video overlay.
#include "services/ads/RewardOverlay.h"
#include "engine/ui/Focus.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSwitch.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsUi.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ads {

namespace {
// Plays a timed full-screen scene as the video. Show builds the nodes on first use, resets the
// state of the run and starts the Play coroutine, which moves the sky, counts down and reports the
// reward once the length has passed. Close stops that coroutine, hides the scene and reports the
// closing. `showing` guards both ends: Show refuses while it is set, and Close does nothing
// without it.
struct StarPlace {
    float x, y, size, speed;
};
// Where each star starts and how fast it drifts (canvas units, per second).
constexpr std::array<StarPlace, 7> starPlaces{{{-420, -560, 70, 14},
                                               {-150, -690, 44, 22},
                                               {260, -600, 86, 10},
                                               {430, -330, 52, 18},
                                               {-380, -120, 40, 26},
                                               {120, -260, 60, 16},
                                               {340, 60, 46, 20}}};
constexpr float skyHalfWidth = 620;
std::string Translated(std::string_view id, std::string_view fallback) {
    if (RewardOverlay::translate) return RewardOverlay::translate(id, fallback);
    return std::string(fallback);
}

// "Reward in {0} s" with the seconds left.
std::string CountdownMessage(int secondsLeft) {
    std::string text = Translated("VideoCountdown", "Watch to the end to refill your hints: {0} s");
    // Only the first {0} is replaced; a translation without one is shown as it stands.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(secondsLeft));
    return text;
}
} // namespace

// Play works on this object's members, so it must not be resumed once they are gone.
RewardOverlay::~RewardOverlay() { engine::Coroutines::StopAll(this); }

void RewardOverlay::Build() {
    root = &engine::SceneManager::AddPersistentCanvas("AdOverlay", sortOrder);
    auto& panel = ui::Fill(root->AddChild("Panel"));
    root->Add<engine::FocusPanel>();
    panel.Add<engine::Image>("art/ui/bg-night", engine::Color{}); // takes the pointer: the scene below gets nothing
    auto& sky = ui::Fill(panel.AddChild("Sky"));
    for (int i = 0; i < starCount; ++i) {
        const StarPlace& place = starPlaces[size_t(i)];
        starImages[size_t(i)] = &ui::Picture(sky, "Star" + std::to_string(i), "art/ui/icon-star", {place.x, place.y},
                                             {place.size, place.size}, ui::colours::moon);
        stars[size_t(i)] = &starImages[size_t(i)]->GetNode();
    }
    moon = &ui::Picture(sky, "Moon", "art/ui/loading-moon", {-260, -380}, {340, 340}, engine::Color{}).GetNode();
    ui::Label(panel, "Caption", Translated("VideoTitle", "Sponsored video"), {-130, -840}, {520, 70}, 40,
              ui::colours::grey);
    ui::Picture(panel, "TimerDisc", "art/ui/badge-count", {-430, -840}, {120, 120}, engine::Color{});
    countdown = &ui::Label(panel, "Countdown", "", {-430, -840}, {100, 80}, 56, ui::colours::ink);
    countdown->bold = true;
    auto& close = ui::Place(panel.AddChild("Close"), {440, -840}, {120, 120});
    close.Add<engine::Image>("art/ui/icon-close", ui::colours::cream);
    close.Add<engine::Button>().onClick = [this] { Close(); };
    message = &ui::Label(panel, "Message", "", {0, 640}, {900, 200}, 52);
    // On a window wider than tall the whole design fits the height, and the countdown and the close button move
    // to the window's top corners; switched live, so a turned window keeps its close button on screen.
    auto& shapes = root->Add<engine::LayoutSwitch>();
    auto* canvas = root->Get<engine::Canvas>();
    engine::Node* disc = panel.Child("TimerDisc");
    engine::Node* caption = panel.Child("Caption");
    shapes.apply = [&shapes, canvas, &close, disc, caption, this](bool wide) {
        if (!wide || !canvas) return;
        engine::FitReference(*canvas, canvas->referenceResolution);
        const engine::Vec2 half = canvas->Size() * 0.5f;
        // Positions count from the canvas centre with y growing downwards, so this is 110 units
        // below the top edge. The 120-unit close button, centred 110 from the side, keeps a
        // 50-unit margin; the caption, 520 wide and centred at 480, starts at 220, clear of the
        // disc that ends at 170.
        const float top = -half.y + 110;
        shapes.Edit(close).position = {half.x - 110, top};
        shapes.Edit(countdown->GetNode()).position = {-half.x + 110, top};
        if (disc) shapes.Edit(*disc).position = {-half.x + 110, top};
        if (caption) shapes.Edit(*caption).position = {-half.x + 480, top};
    };
}

bool RewardOverlay::Show(double seconds, std::function<void()> onEarned, std::function<void()> onClosed) {
    if (showing) return false;
    if (!root) Build();
    length = seconds;
    startedAt = engine::Time::Now();
    // No real countdown value is -1, so the first pass of Play always writes the number.
    shownSeconds = -1;
    earned = false;
    showing = true;
    earnedHandler = std::move(onEarned);
    closedHandler = std::move(onClosed);
    countdownMessages.clear();
    size_t longest = 0;
    // The index is the number of seconds left: a length of 15 gives 16 texts, 0 to 15, and the
    // last is the opening message.
    for (int left = 0; left <= int(std::ceil(seconds)); ++left) {
        countdownMessages.push_back(CountdownMessage(left));
        longest = std::max(longest, countdownMessages.back().size());
    }
    earnedMessage = Translated("VideoReward", "Reward earned! Close the video to go back.");
    // Room for the longest text of the run, so the later assigns in Play need not allocate.
    message->text.reserve(std::max(longest, earnedMessage.size()));
    message->text.assign(countdownMessages.back());
    root->SetActive(true);
    engine::Coroutines::Start(this, Play());
    return true;
}

void RewardOverlay::Close() {
    if (!showing) return;
    engine::Coroutines::StopAll(this);
    showing = false;
    root->SetActive(false);
    // Closing early drops this handler uncalled, so the caller then hears only the closing.
    earnedHandler = nullptr;
    // Both members are empty and `showing` is false before the call, so the handler may start
    // another Show at once. The local copy also keeps alive whatever the handler holds until it
    // returns.
    auto closed = std::move(closedHandler);
    closedHandler = nullptr;
    if (closed) closed();
}

engine::Routine RewardOverlay::Play() {
    while (showing) {
        const double elapsed = engine::Time::Now() - startedAt;
        Animate(elapsed);
        // Rounded up: with a length of 15, 0.5 s elapsed still shows 15 and 1 s shows 14. The 1e-9
        // keeps a tiny rounding error from showing one second too many, and the same tolerance in
        // the reward test makes 0 and the reward fall in the same frame.
        const int secondsLeft = std::max(0, int(std::ceil(length - elapsed - 1e-9)));
        if (secondsLeft != shownSeconds) {
            shownSeconds = secondsLeft;
            countdown->SetText(std::to_string(secondsLeft));
            if (!earned && secondsLeft > 0 && size_t(secondsLeft) < countdownMessages.size())
                message->text.assign(countdownMessages[size_t(secondsLeft)]);
        }
        if (!earned && elapsed >= length - 1e-9) {
            // Set before the handler runs, so the reward is reported once; the loop goes on
            // animating until Close.
            earned = true;
            message->text.assign(earnedMessage);
            if (earnedHandler) earnedHandler();
        }
        co_await engine::NextFrame{};
    }
}

void RewardOverlay::Animate(double elapsed) {
    const float t = float(elapsed);
    moon->rect.position = {-260 + 30 * t, -380 + 24 * std::sin(t * 0.8f)};
    moon->rotation = 6 * std::sin(t * 0.5f);
    for (int i = 0; i < starCount; ++i) {
        const StarPlace& place = starPlaces[size_t(i)];
        // Wraps the drift between -620 and 620. The first star starts at -420 with speed 14: after
        // 80 s, 200 + 1120 = 1320 leaves 80 after the modulo, so it is at -540, back on the left.
        // The sum is never negative, as fmod needs here.
        float x = std::fmod(place.x + skyHalfWidth + place.speed * t, 2 * skyHalfWidth) - skyHalfWidth;
        stars[size_t(i)]->rect.position = {x, place.y + 12 * std::sin(t * 1.3f + float(i))};
        // The alpha swings between 0.1 and 1; the index shifts the phase so that the stars do not
        // twinkle together.
        starImages[size_t(i)]->SetAlpha(0.55f + 0.45f * std::sin(t * 2.f + float(i) * 1.7f));
    }
}

} // namespace ads
