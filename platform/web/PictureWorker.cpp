// The browser build's picture jobs: no threads there, so a queued job runs on the main thread when its surface is
// taken, or one at a time when the frame loop asks for a finished one.
#include "platform/PictureWorker.h"

#include <algorithm>

namespace platform {

PictureWorker::PictureWorker() = default;

PictureWorker::~PictureWorker() {
    queue.clear();
    for (auto& [key, surface] : finished)
        SDL_FreeSurface(surface);
}

bool PictureWorker::Submit(const Key& key, Job job) {
    bool queued = std::any_of(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
    if (queued || finished.count(key)) return false;
    queue.emplace_back(key, std::move(job));
    return true;
}

bool PictureWorker::Has(const Key& key) {
    return finished.count(key) ||
           std::any_of(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
}

SDL_Surface* PictureWorker::Take(const Key& key) {
    auto queued = std::find_if(queue.begin(), queue.end(), [&](auto& entry) { return entry.first == key; });
    if (queued != queue.end()) {
        Job job = std::move(queued->second);
        queue.erase(queued);
        return job();
    }
    auto it = finished.find(key);
    if (it == finished.end()) return nullptr;
    SDL_Surface* surface = it->second;
    finished.erase(it);
    return surface;
}

bool PictureWorker::TakeFinished(Key& key, SDL_Surface*& surface, double) {
    if (finished.empty() && !queue.empty()) {
        // One job a call, so a frame that asks does one picture's work and the page stays responsive.
        auto [nextKey, job] = std::move(queue.front());
        queue.pop_front();
        key = nextKey;
        surface = job();
        return true;
    }
    if (finished.empty()) return false;
    auto it = finished.begin();
    key = it->first;
    surface = it->second;
    finished.erase(it);
    return true;
}

int PictureWorker::Pending() { return int(queue.size() + finished.size()); }

// A queued job can run at the next frame's call: it counts as ready, so the loop does not pause before it.
int PictureWorker::Finished() { return int(finished.size()) + (queue.empty() ? 0 : 1); }

// There is no other thread to finish a job: nothing to wake.
void PictureWorker::SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }

void PictureWorker::Run() {}

} // namespace platform
