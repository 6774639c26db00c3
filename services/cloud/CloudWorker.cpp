// The worker thread's queue and loop.
#include "services/cloud/CloudWorker.h"

namespace cloud {

// Tasks pass through a mutex-guarded deque to one loop thread, which starts inside the
// constructor, so `thread` must stay declared after the members Loop uses.
CloudWorker::CloudWorker() : thread([this] { Loop(); }) {}

CloudWorker::~CloudWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void CloudWorker::Run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void CloudWorker::Loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            // Empty here means stopping is set; otherwise queued tasks still run first.
            if (tasks.empty()) return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        task();
    }
}

} // namespace cloud
