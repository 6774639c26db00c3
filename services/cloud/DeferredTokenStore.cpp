// The token store made on first use.
#include "services/cloud/DeferredTokenStore.h"

namespace cloud {

TokenStore& DeferredTokenStore::Store() const {
    std::lock_guard lock(mutex);
    if (!store) {
        if (make) store = make();
        if (!store) store = std::make_unique<MemoryTokenStore>();
    }
    return *store;
}

bool DeferredTokenStore::Made() const {
    std::lock_guard lock(mutex);
    return store != nullptr;
}

} // namespace cloud
