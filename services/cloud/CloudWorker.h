// A background thread that runs the cloud clients' blocking calls one after another.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cloud {

/// A single worker thread with a task queue. Tasks run in the order given; the destructor runs the tasks still
/// queued (each network call has its deadline) and joins. Tasks hand results to the main thread themselves.
class CloudWorker {
public:
    CloudWorker();
    ~CloudWorker();
    CloudWorker(const CloudWorker&) = delete;
    CloudWorker& operator=(const CloudWorker&) = delete;

    /// Queues a task; callable from any thread.
    void Run(std::function<void()> task);

private:
    void Loop();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::thread thread;
};

} // namespace cloud
