// The retry timer's thread: sleeps until the due time or a change, then hands the action to the main thread.
#include "services/cloud/RetryTimer.h"

#include "engine/core/MainThread.h"

#include <algorithm>

namespace cloud {

std::chrono::milliseconds NextRetryDelay(std::chrono::milliseconds previous) {
    // From 0 this gives 2 s, then 4 s, 8 s and so on; 256 s doubles to 512 s and is cut to 300 s.
    return std::min(std::max(previous * 2, firstRetryDelay), longestRetryDelay);
}

RetryTimer::~RetryTimer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        action = nullptr;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void RetryTimer::Schedule(std::chrono::milliseconds delay, std::function<void()> next) {
    {
        std::lock_guard lock(mutex);
        action = std::move(next);
        due = std::chrono::steady_clock::now() + delay;
        // The new thread blocks on the mutex until this scope ends, so it sees the action and due
        // time together.
        if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    }
    wake.notify_one();
}

// Drops only an action that still waits; one already posted to the main thread is out of reach.
void RetryTimer::Cancel() {
    {
        std::lock_guard lock(mutex);
        action = nullptr;
    }
    wake.notify_one();
}

bool RetryTimer::Waiting() const {
    std::lock_guard lock(mutex);
    return action != nullptr;
}

void RetryTimer::Loop() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!action) {
            wake.wait(lock);
            continue;
        }
        // A Schedule may move `due` just as the wait times out, so the clock is compared with the
        // current `due` again.
        if (wake.wait_until(lock, due) == std::cv_status::timeout && action &&
            std::chrono::steady_clock::now() >= due) {
            engine::MainThread::Post(std::move(action));
            // A moved-from std::function has an unspecified value; Waiting and the loop need a
            // real null.
            action = nullptr;
        }
    }
}

} // namespace cloud
