// One background thread that rasterises pictures and hands the surfaces back to the main thread.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

namespace platform {

/// Jobs that each make one surface, run in order on a thread of their own. Their surfaces wait, under the job's
/// key, until the main thread takes them (and turns them into textures, which only it may do).
class PictureWorker {
public:
    using Key = std::tuple<std::string, int, int>;
    using Job = std::function<SDL_Surface*()>;

    PictureWorker();
    /// Waits for the job under way, drops the others and frees the surfaces nobody took.
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    /// Queues `job` under `key`; false (and nothing queued) when a job under `key` is queued or waiting already.
    bool Submit(const Key& key, Job job);
    /// Whether a job under `key` is queued, under way or finished and not taken.
    bool Has(const Key& key);
    /// The surface of the job under `key`, waiting for the job when it is not finished yet; nullptr when there is
    /// no such job or it made nothing. The caller owns the surface.
    SDL_Surface* Take(const Key& key);
    /// Some finished job's key and surface (the caller owns it), waiting up to `waitSeconds` for one while jobs
    /// are queued or under way; false when none has finished.
    bool TakeFinished(Key& key, SDL_Surface*& surface, double waitSeconds = 0);
    /// Jobs queued, under way or finished and not taken.
    int Pending();
    /// Finished jobs whose surfaces wait to be taken.
    int Finished();
    /// Called on the picture thread after each job finishes (the application wakes its sleeping loop with it).
    void SetOnFinished(std::function<void()> callback);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Key, Job>> queue;
    std::map<Key, SDL_Surface*> finished;
    Key current;
    bool working = false;
    bool stopping = false;
    std::function<void()> onFinished;
    std::thread thread; // last: starts once the rest is ready
};

} // namespace platform
