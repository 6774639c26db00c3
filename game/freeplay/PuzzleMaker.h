// Makes free-play puzzles away from the frame loop: one worker thread fills a ready puzzle per band, so that the
// next one is there before it is asked for.
#pragma once

#include "game/logic/Difficulty.h"
#include "game/logic/Generator.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace freeplay {

/// Keeps at most one finished puzzle per difficulty. `Order` asks for one; `Take` hands a finished one over (and
/// orders the next, made ahead). Where threads cannot run (a browser build without them), `Pump` makes the puzzles
/// a step at a time on the caller's thread instead.
class PuzzleMaker {
public:
    /// `seed` starts the run's seeds (a fixed seed gives the same puzzles in the same order); `threaded` false
    /// makes everything on the caller's thread in `Pump`.
    explicit PuzzleMaker(std::uint64_t seed, bool threaded = true);
    /// Stops the worker between two attempts and waits for it.
    ~PuzzleMaker();
    PuzzleMaker(const PuzzleMaker&) = delete;
    PuzzleMaker& operator=(const PuzzleMaker&) = delete;

    /// Asks for a puzzle of `difficulty` to be ready (nothing when one is ready or under way).
    void Order(logic::Difficulty difficulty);
    /// The ready puzzle of `difficulty`, if any; the next one is ordered at once.
    std::optional<logic::GeneratedPuzzle> Take(logic::Difficulty difficulty);
    /// Whether a puzzle of `difficulty` is ready.
    bool IsReady(logic::Difficulty difficulty) const;
    /// Without a worker: makes up to `attempts` attempts towards the ordered puzzles. With one: nothing.
    void Pump(int attempts = 4);
    /// Called (on the worker) whenever a puzzle is ready, so that an idle window wakes up for it.
    std::function<void()> onReady;

private:
    void Run();
    /// One attempt towards the first ordered difficulty that is not ready; false when nothing is ordered.
    bool Attempt(std::unique_lock<std::mutex>& lock);

    static constexpr int kCount = 4;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::array<std::optional<logic::GeneratedPuzzle>, kCount> ready{};
    std::array<bool, kCount> ordered{};
    std::array<long, kCount> attemptIndex{};
    std::uint64_t seed;
    std::atomic<bool> stopping{false};
    bool threaded;
    std::thread worker;
};

} // namespace freeplay
