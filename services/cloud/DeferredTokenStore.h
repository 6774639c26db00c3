// A token store chosen at its first use, so that nothing at start-up waits on the desktop's secret service.
#pragma once

#include "services/cloud/TokenStore.h"

#include <functional>
#include <memory>
#include <mutex>

namespace cloud {

/// Makes the real store with `make` on the first call that needs it (the cloud worker's first sign-in or token
/// look-up), then passes every call on to it. Safe to call from any thread.
class DeferredTokenStore final : public TokenStore {
public:
    explicit DeferredTokenStore(std::function<std::unique_ptr<TokenStore>()> make) : make(std::move(make)) {}
    void Save(const std::string& refreshToken) override { Store().Save(refreshToken); }
    std::optional<std::string> Load() override { return Store().Load(); }
    void Clear() override { Store().Clear(); }
    bool Persistent() const override { return Store().Persistent(); }
    /// Whether the real store has been made yet.
    bool Made() const;

private:
    TokenStore& Store() const;
    std::function<std::unique_ptr<TokenStore>()> make;
    mutable std::mutex mutex;
    mutable std::unique_ptr<TokenStore> store;
};

} // namespace cloud
