// A one-way signal that wakes a blocking wait on another thread (the browser sign-in) when the game quits.
#pragma once

#include <atomic>

namespace cloud {

/// Fired once from any thread; a waiting poll() sees Fd() become readable. Not copyable.
class CancelSignal {
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;

    void Fire();
    bool Fired() const { return fired.load(); }
    /// A descriptor that becomes readable once fired (-1 when none could be made; then only Fired() tells).
    int Fd() const { return fd; }

private:
    int fd = -1;
    std::atomic<bool> fired{false};
};

} // namespace cloud
