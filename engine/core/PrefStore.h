// The key-value preference store that holds the player's records: integers and texts under string keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A stored value: an integer or a text.
using PrefValue = std::variant<int, std::string>;

/// The preference store. Each write is durable when the call returns (the SQLite store commits at once).
/// A key holds one kind of value; writing the other kind replaces it.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The integer under `key`, or `fallback` when the key is missing or holds a text.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    /// The text under `key`, or `fallback` when the key is missing or holds an integer.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Every key with its value, ordered by key (for the automation driver's dump).
    virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;

    /// The store in use by the game (set once at start-up).
    static PrefStore& Instance();
    static void SetInstance(std::shared_ptr<PrefStore> store);
    static bool HasInstance();
};

/// A store kept in memory only, for unit tests.
std::shared_ptr<PrefStore> MakeMemoryPrefStore();

} // namespace engine
