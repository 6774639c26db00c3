// Where the refresh token lives between calls: the desktop's secret service, or only this session's memory.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace cloud {

/// Keeps one refresh token. Implementations are safe to call from any thread.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    /// Replaces the kept token.
    virtual void Save(const std::string& refreshToken) = 0;
    /// The kept token, if any.
    virtual std::optional<std::string> Load() = 0;
    /// Forgets the token.
    virtual void Clear() = 0;
    /// Whether the token outlives the process.
    virtual bool Persistent() const = 0;
};

/// Keeps the token in memory for this session only.
class MemoryTokenStore : public TokenStore {
public:
    void Save(const std::string& refreshToken) override;
    std::optional<std::string> Load() override;
    void Clear() override;
    bool Persistent() const override { return false; }

private:
    std::mutex mutex;
    std::optional<std::string> token;
};

/// The secret-service store when libsecret is built in and a secret service answers on the session bus;
/// otherwise a memory store. `account` names the entry (the project id).
std::unique_ptr<TokenStore> MakeTokenStore(const std::string& account);

} // namespace cloud
