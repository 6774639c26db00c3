// Tweens: values of UI nodes animated over time with easing, delays and completion callbacks.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <memory>

namespace engine {

class Node;
class Image;
class Text;
class CanvasGroup;
struct TweenState;

/// A handle to a running tween; setters return the handle so calls chain. A dead handle ignores calls.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    /// Stops the tween where it is; `complete` jumps to the end value and runs the callback.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> state;
};

/// The tween manager. Tweens advance once a frame after the scene updates and timed sequences; a tween
/// started during a frame takes its first step on the next frame. Default easing: out-quad.
class Tweens {
public:
    static Tween Fade(Image& image, float to, float duration);
    static Tween Fade(Text& text, float to, float duration);
    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween Scale(Node& node, Vec2 to, float duration);
    static Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
    static Tween Rotate(Node& node, float toDegrees, float duration);
    /// Moves the node's anchored position.
    static Tween Move(Node& node, Vec2 to, float duration);
    /// Shakes the scale by `punch` and back to where it was, `vibrato` swings, each weaker.
    static Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween Color(Image& image, engine::Color to, float duration);
    static Tween Color(Text& text, engine::Color to, float duration);
    /// Runs `callback` after `seconds` (a tween with no target; killed with `owner`).
    static Tween Delay(float seconds, std::function<void()> callback, const void* owner = nullptr);
    /// A custom value from `from` to `to`, handed to `setter` each step; killed with `target`.
    static Tween Float(const void* target, float from, float to, float duration, std::function<void(float)> setter);

    /// Kills every tween of `target` (a node, one of its components, or an owner given above).
    static int Kill(const void* target, bool complete = false);
    /// Kills every tween of the node and of its components (called when a node is destroyed).
    static void KillNode(const Node* node);
    static void KillAll();
    /// Advances all tweens by `dt` seconds.
    static void Update(float dt);
    static int ActiveCount();
};

} // namespace engine
