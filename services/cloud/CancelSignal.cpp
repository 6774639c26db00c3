// The cancel signal over an eventfd.
#include "services/cloud/CancelSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace cloud {

// An eventfd carries the signal: the first Fire() writes to it and nothing here reads it back, so
// Fd() stays readable.
CancelSignal::CancelSignal() : fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CancelSignal::~CancelSignal() {
    if (fd >= 0) close(fd);
}

void CancelSignal::Fire() {
    if (fired.exchange(true)) return;
    std::uint64_t one = 1;
    if (fd >= 0) (void)!write(fd, &one, sizeof one);
}

} // namespace cloud
