// A mutex-guarded queue drained by the frame loop.
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
// Held while a wake-up runs: clearing it waits for one under way, whose target may be about to go.
std::mutex wakeMutex;
std::function<void()> wakeUp;
std::vector<std::function<void()>> running; // kept to reuse its capacity: an idle frame allocates nothing
} // namespace

void MainThread::SetWakeUp(std::function<void()> value) {
    std::lock_guard lock(wakeMutex);
    wakeUp = std::move(value);
}

void MainThread::Post(std::function<void()> action) {
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(action));
    }
    std::lock_guard lock(wakeMutex);
    if (wakeUp) wakeUp();
}

int MainThread::RunPending() {
    {
        std::lock_guard lock(queueMutex);
        if (queue.empty()) return 0;
        running.swap(queue);
    }
    int count = int(running.size());
    for (auto& action : running)
        action();
    running.clear();
    return count;
}

bool MainThread::HasPending() {
    std::lock_guard lock(queueMutex);
    return !queue.empty();
}

} // namespace engine
