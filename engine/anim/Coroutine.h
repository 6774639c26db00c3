// Timed sequences as C++20 coroutines: `co_await Wait(0.5)` inside a function returning `Routine`.
#pragma once

#include "engine/anim/CoroutineHeader.h"
#include <functional>

namespace engine {

/// A timed sequence. Start it with `Coroutines::Start(owner, Fn())`; it runs until its first wait at once,
/// then resumes each frame its wait is over (after scene updates, before tweens). Stopping it destroys it.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine(const Routine&) = delete;
    ~Routine();
    /// Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() {
        auto h = handle;
        handle = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle;
};

/// Awaitable: resume once `seconds` have passed on the frame clock.
struct Wait {
    explicit Wait(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Awaitable: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Awaitable: resume on the first frame where `condition` holds (checked once a frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// The scheduler of timed sequences, each tied to an owner that stops them when it goes.
class Coroutines {
public:
    /// Starts `routine` for `owner` and runs it to its first wait. Returns an id for `Stop`.
    static int Start(const void* owner, Routine routine);
    static void Stop(int id);
    static void StopAll(const void* owner);
    /// Resumes every sequence whose wait is over.
    static void Update();
    static int RunningCount();
    /// The frame-clock time of the earliest wake-up due (now when a sequence checks a condition every frame);
    /// infinity when no sequence waits.
    static double NextWakeTime();
    static void Clear();
};

} // namespace engine
