// The session-memory token store.
#include "services/cloud/TokenStore.h"

namespace cloud {

// Holds an optional token behind a mutex; Load returns a copy, so callers keep nothing that a
// later Save could change.
void MemoryTokenStore::Save(const std::string& refreshToken) {
    std::lock_guard lock(mutex);
    token = refreshToken;
}

std::optional<std::string> MemoryTokenStore::Load() {
    std::lock_guard lock(mutex);
    return token;
}

void MemoryTokenStore::Clear() {
    std::lock_guard lock(mutex);
    token.reset();
}

} // namespace cloud
