// The worker that makes free-play puzzles, attempt by attempt, so that it can stop between any two.
#include "game/freeplay/PuzzleMaker.h"

namespace freeplay {

// Makes puzzles one attempt at a time, on a worker thread or, without one, on the thread that
// calls Pump. Order and Take set a flag under the mutex and wake Run, which repeats Attempt until
// no ordered puzzle is lacking; a success lands in the ready slot that Take empties. The mutex
// guards flags, slots and attempt counters.
PuzzleMaker::PuzzleMaker(std::uint64_t seed, bool threaded) : seed(seed), threaded(threaded) {
    if (threaded) worker = std::thread([this] { Run(); });
}

PuzzleMaker::~PuzzleMaker() {
    {
        // Setting the flag under the lock keeps the worker from testing its wait condition,
        // missing the notify and then sleeping through the join.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void PuzzleMaker::Order(logic::Difficulty difficulty) {
    {
        std::lock_guard lock(mutex);
        ordered[size_t(difficulty)] = true;
    }
    wake.notify_all();
}

std::optional<logic::GeneratedPuzzle> PuzzleMaker::Take(logic::Difficulty difficulty) {
    std::optional<logic::GeneratedPuzzle> taken;
    {
        std::lock_guard lock(mutex);
        // taken starts empty, so the swap also clears the slot and lets Attempt fill it again.
        taken.swap(ready[size_t(difficulty)]);
        ordered[size_t(difficulty)] = true; // the next one, made ahead
    }
    wake.notify_all();
    return taken;
}

bool PuzzleMaker::IsReady(logic::Difficulty difficulty) const {
    std::lock_guard lock(mutex);
    return ready[size_t(difficulty)].has_value();
}

bool PuzzleMaker::Attempt(std::unique_lock<std::mutex>& lock) {
    for (int d = 0; d < kCount; ++d) {
        // The lowest number goes first: while difficulty 0 is ordered and lacking, the others get
        // no attempts.
        if (!ordered[size_t(d)] || ready[size_t(d)]) continue;
        const auto difficulty = logic::Difficulty(d);
        // The counter moves on for failed attempts too, so a retry does not repeat the same index.
        const std::uint64_t attemptSeed = logic::AttemptSeed(seed, difficulty, attemptIndex[size_t(d)]++);
        // The attempt itself runs unlocked: Take and Order never wait for it.
        lock.unlock();
        auto made = logic::GenerateCandidate(attemptSeed, difficulty);
        lock.lock();
        if (made) {
            ready[size_t(d)] = std::move(made);
            ordered[size_t(d)] = false;
            if (onReady) {
                // Unlocked for the callback, so that it may call Take or IsReady, which lock this
                // same non-recursive mutex.
                lock.unlock();
                onReady();
                lock.lock();
            }
        }
        // True says an attempt was made, not that it gave a puzzle; Run and Pump then simply try
        // again.
        return true;
    }
    return false;
}

void PuzzleMaker::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!Attempt(lock))
            wake.wait(lock, [this] {
                // This must match the test in Attempt, or the worker would spin or sleep through
                // an order.
                if (stopping) return true;
                for (int d = 0; d < kCount; ++d)
                    if (ordered[size_t(d)] && !ready[size_t(d)]) return true;
                return false;
            });
    }
}

void PuzzleMaker::Pump(int attempts) {
    if (threaded) return;
    std::unique_lock lock(mutex);
    for (int i = 0; i < attempts && Attempt(lock); ++i) {
    }
}

} // namespace freeplay
