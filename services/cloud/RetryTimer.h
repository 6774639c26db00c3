// One pending delayed action for the main thread, with the cloud saves' back-off: 2 s, doubling, at most 5 minutes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace cloud {

/// The first retry's delay and the longest one.
inline constexpr std::chrono::milliseconds firstRetryDelay{std::chrono::seconds(2)};
inline constexpr std::chrono::milliseconds longestRetryDelay{std::chrono::minutes(5)};

/// The delay after `previous`: twice as long, at most longestRetryDelay.
std::chrono::milliseconds NextRetryDelay(std::chrono::milliseconds previous);

/// Posts an action to the main thread (engine::MainThread) once its delay has passed. One action at a time: a new
/// Schedule replaces the waiting one. The thread starts at the first Schedule; the destructor cancels and joins at
/// once, whatever is still waiting.
class RetryTimer {
public:
    RetryTimer() = default;
    ~RetryTimer();
    RetryTimer(const RetryTimer&) = delete;
    RetryTimer& operator=(const RetryTimer&) = delete;

    void Schedule(std::chrono::milliseconds delay, std::function<void()> action);
    void Cancel();
    /// Whether an action waits.
    bool Waiting() const;

private:
    void Loop();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> action;
    std::chrono::steady_clock::time_point due;
    bool stopping = false;
    std::thread thread;
};

} // namespace cloud
