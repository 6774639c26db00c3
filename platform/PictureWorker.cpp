// The picture thread's queue, its finished surfaces and the main thread's waits for them.
#include "platform/PictureWorker.h"

#include <algorithm>
#include <chrono>

namespace platform {

// Jobs go from a queue to one background thread, and their surfaces wait in a map until the caller
// collects them; one mutex guards all of this state. A key moves from `queue` to `current` to
// `finished`, and Submit refuses a key found in any of the three. Take can also run a job that is
// still queued, on the calling thread. Either way the job runs with the mutex released, so other
// calls can go on meanwhile.
PictureWorker::PictureWorker() : thread([this] { Run(); }) {}

PictureWorker::~PictureWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    // Joined before the loop below, because a job under way still stores its surface in
    // `finished`.
    thread.join();
    for (auto& [key, surface] : finished)
        SDL_FreeSurface(surface);
}

bool PictureWorker::Submit(const Key& key, Job job) {
    {
        std::lock_guard lock(mutex);
        bool queued = std::any_of(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
        if (queued || finished.count(key) || (working && current == key)) return false;
        queue.emplace_back(key, std::move(job));
    }
    // Run, Take and TakeFinished sleep on this one variable with different conditions; waking only
    // one could miss the picture thread.
    changed.notify_all();
    return true;
}

bool PictureWorker::Has(const Key& key) {
    std::lock_guard lock(mutex);
    return finished.count(key) || (working && current == key) ||
           std::any_of(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
}

SDL_Surface* PictureWorker::Take(const Key& key) {
    std::unique_lock lock(mutex);
    auto queued = std::find_if(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
    if (queued != queue.end()) {
        // Wanted now: made here rather than waiting behind the others.
        Job job = std::move(queued->second);
        // Removed before the lock is released, so the picture thread cannot start the same job.
        queue.erase(queued);
        lock.unlock();
        return job();
    }
    changed.wait(lock, [&] { return !(working && current == key); });
    auto it = finished.find(key);
    if (it == finished.end()) return nullptr;
    SDL_Surface* surface = it->second;
    finished.erase(it);
    return surface;
}

bool PictureWorker::TakeFinished(Key& key, SDL_Surface*& surface, double waitSeconds) {
    std::unique_lock lock(mutex);
    // With nothing queued or under way no surface can arrive, so the wait ends early instead of
    // using up `waitSeconds`.
    if (finished.empty() && waitSeconds > 0)
        changed.wait_for(lock, std::chrono::duration<double>(waitSeconds),
                         [this] { return !finished.empty() || (queue.empty() && !working); });
    if (finished.empty()) return false;
    auto it = finished.begin();
    key = it->first;
    surface = it->second;
    finished.erase(it);
    return true;
}

int PictureWorker::Pending() {
    std::lock_guard lock(mutex);
    return int(queue.size() + finished.size()) + (working ? 1 : 0);
}

int PictureWorker::Finished() {
    std::lock_guard lock(mutex);
    return int(finished.size());
}

void PictureWorker::SetOnFinished(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    onFinished = std::move(callback);
}

void PictureWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        auto [key, job] = std::move(queue.front());
        queue.pop_front();
        // Set under the same lock as the pop, so other threads never see the key missing between
        // the queue and the work.
        current = key;
        working = true;
        lock.unlock();
        SDL_Surface* surface = job();
        lock.lock();
        working = false;
        if (auto old = finished.find(key); old != finished.end()) SDL_FreeSurface(old->second);
        // A job that made nothing leaves a null entry, which counts as finished until it is taken.
        finished[key] = surface;
        changed.notify_all();
        // Told outside the lock: the callback may take other locks (the host's event queue).
        if (auto tell = onFinished) {
            lock.unlock();
            tell();
            lock.lock();
        }
    }
}

} // namespace platform
