// The tween manager: a list of running tweens stepped once a frame.
#include "engine/anim/Tweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// Steps a shared list of tweens, each made of two closures: one captures the start value, the
// other writes eased progress to the target. The factories append a state and return a handle to
// that same state, so settings chained afterwards still reach it. Update waits out the delay,
// captures the start once, applies progress, then marks the state dead and runs its completion
// callback. Killing sets the same flag, and dead states are dropped after the pass. The target
// factories capture references, so such a target must outlive its tween or have it killed first.
struct TweenState {
    const void* target = nullptr;
    const Node* node = nullptr;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool dead = false;
    std::function<void()> begin;      // captures the start value
    std::function<void(float)> apply; // eased progress 0..1
    std::function<void()> onComplete;
};

namespace {
std::vector<std::shared_ptr<TweenState>> tweens;

Tween Start(const void* target, const Node* node, float duration, std::function<void()> begin,
            std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->node = node;
    // A negative duration becomes 0, which Update finishes on the first step after the delay.
    state->duration = std::max(0.f, duration);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    tweens.push_back(state);
    return Tween(state);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

template <class Target> Tween FadeOf(Target& target, const Node* node, float to, float duration) {
    // Both closures share this value because each is stored separately: begin writes it and apply
    // reads it. Capturing at the first step, not here, lets a delayed fade start from the alpha of
    // that moment.
    auto from = std::make_shared<float>(0.f);
    return Start(
        &target, node, duration, [&target, from] { *from = target.Alpha(); },
        [&target, from, to](float t) { target.SetAlpha(Lerp(*from, to, t)); });
}

template <class Target> Tween ColorOf(Target& target, engine::Color to, float duration) {
    auto from = std::make_shared<engine::Color>();
    return Start(
        &target, &target.GetNode(), duration, [&target, from] { *from = target.color; },
        [&target, from, to](float t) {
            target.color = {Lerp(from->r, to.r, t), Lerp(from->g, to.g, t), Lerp(from->b, to.b, t),
                            Lerp(from->a, to.a, t)};
        });
}
} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

// The dead flag is set before any callback, so a callback that kills the same tween again returns
// at once instead of completing it twice.
void Tween::Kill(bool complete) {
    if (!state || state->dead) return;
    state->dead = true;
    if (complete) {
        // A tween still in its delay has captured nothing yet, and PunchScale ends on the captured
        // scale, so begin must run before apply.
        if (!state->started && state->begin) state->begin();
        if (state->apply) state->apply(1.f);
        if (state->onComplete) state->onComplete();
    }
}

bool Tween::IsActive() const { return state && !state->dead; }

Tween Tweens::Fade(Image& image, float to, float duration) { return FadeOf(image, &image.GetNode(), to, duration); }
Tween Tweens::Fade(Text& text, float to, float duration) { return FadeOf(text, &text.GetNode(), to, duration); }
Tween Tweens::Fade(CanvasGroup& group, float to, float duration) {
    return FadeOf(group, &group.GetNode(), to, duration);
}

Tween Tweens::Scale(Node& node, Vec2 to, float duration) {
    auto from = std::make_shared<Vec2>();
    return Start(
        &node, &node, duration, [&node, from] { *from = node.scale; },
        [&node, from, to](float t) {
            node.scale = {Lerp(from->x, to.x, t), Lerp(from->y, to.y, t)};
        });
}

Tween Tweens::Rotate(Node& node, float toDegrees, float duration) {
    auto from = std::make_shared<float>(0.f);
    return Start(
        &node, &node, duration, [&node, from] { *from = node.rotation; },
        [&node, from, toDegrees](float t) { node.rotation = Lerp(*from, toDegrees, t); });
}

Tween Tweens::Move(Node& node, Vec2 to, float duration) {
    auto from = std::make_shared<Vec2>();
    return Start(
        &node, &node, duration, [&node, from] { *from = node.rect.position; },
        [&node, from, to](float t) {
            node.rect.position = {Lerp(from->x, to.x, t), Lerp(from->y, to.y, t)};
        });
}

Tween Tweens::PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    auto from = std::make_shared<Vec2>();
    Tween tween = Start(
        &node, &node, duration, [&node, from] { *from = node.scale; },
        [&node, from, punch, vibrato, elasticity](float t) {
            // A decaying swing; the swings below the start are damped by the elasticity.
            float swing = std::sin(t * 3.14159265f * float(std::max(1, vibrato)));
            if (swing < 0) swing *= std::clamp(elasticity, 0.f, 1.f);
            float amount = swing * (1 - t);
            node.scale = {from->x + punch.x * amount, from->y + punch.y * amount};
            if (t >= 1) node.scale = *from;
        });
    // Linear progress keeps the swings evenly spaced; the default out-quad would crowd them
    // towards the beginning.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween Tweens::Color(Image& image, engine::Color to, float duration) { return ColorOf(image, to, duration); }
Tween Tweens::Color(Text& text, engine::Color to, float duration) { return ColorOf(text, to, duration); }

Tween Tweens::Delay(float seconds, std::function<void()> callback, const void* owner) {
    // The wait is the duration itself, with nothing to capture or apply, so a later SetDelay adds
    // to it. No node is stored, so KillNode with the owner's node does not match this tween; Kill
    // with the owner does.
    Tween tween = Start(owner, nullptr, seconds, nullptr, nullptr);
    tween.OnComplete(std::move(callback)).SetEase(Ease::Linear);
    return tween;
}

Tween Tweens::Float(const void* target, float from, float to, float duration, std::function<void(float)> setter) {
    // There is no begin step because the start value is given. The setter must not be empty, since
    // calling an empty std::function throws.
    return Start(target, nullptr, duration, nullptr,
                 [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

int Tweens::Kill(const void* target, bool complete) {
    int killed = 0;
    // Copy: completion callbacks may start or kill tweens.
    auto snapshot = tweens;
    for (auto& state : snapshot) {
        // Null matches nothing, so tweens without an owner are not killed as a group. The dead
        // check also skips those that an earlier callback in this loop has killed, and they are
        // not counted.
        if (state->dead || state->target != target || target == nullptr) continue;
        Tween(state).Kill(complete);
        ++killed;
    }
    return killed;
}

// Only sets flags and runs no callbacks, so it can be called while Update is walking the list.
void Tweens::KillNode(const Node* node) {
    for (auto& state : tweens)
        if (state->node == node) state->dead = true;
}

void Tweens::KillAll() {
    // Handles outlive the list, so each state is flagged before the clear; otherwise IsActive
    // would still report true.
    for (auto& state : tweens)
        state->dead = true;
    tweens.clear();
}

void Tweens::Update(float dt) {
    size_t count = tweens.size(); // tweens started by callbacks begin next frame
    // The second bound matters when a callback calls KillAll and empties the list during the pass.
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        // Holding a copy keeps the state alive if a callback clears the list or makes it
        // reallocate.
        auto state = tweens[i];
        if (state->dead) continue;
        state->elapsed += dt;
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        if (state->elapsed + 1e-9 < state->delay) continue;
        if (!state->started) {
            state->started = true;
            if (state->begin) state->begin();
        }
        // Time past the delay counts at once: with delay 0.5, duration 0.4 and elapsed 0.6, the
        // first step is already at 0.25.
        double run = state->elapsed - state->delay;
        float progress = state->duration <= 0 ? 1.f : float(std::min(1.0, run / state->duration + 1e-9));
        if (progress > 1) progress = 1;
        if (state->apply) state->apply(Evaluate(state->ease, progress));
        // The end is judged by time progress, not by the eased value, so the shape of the curve
        // cannot end a tween early.
        if (progress >= 1) {
            state->dead = true;
            if (state->onComplete) state->onComplete();
        }
    }
    std::erase_if(tweens, [](auto& state) { return state->dead; });
}

int Tweens::ActiveCount() {
    // Killed tweens stay in the list until the next Update, so its size alone would overstate the
    // count.
    return int(std::count_if(tweens.begin(), tweens.end(), [](auto& state) { return !state->dead; }));
}

} // namespace engine
