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

/// Why writes to the store are failing at the moment (None while they succeed).
enum class SaveProblem { None, DiskFull, ReadOnly, Locked, CannotOpen };

/// The preference store. Reads answer from memory and always see the latest write; the SQLite store
/// commits writes in the background, in order, each batch as one transaction.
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

    /// Starts a batch: the writes until the matching `EndBatch` are committed together or not at all.
    /// Batches nest; only the outermost one commits.
    virtual void BeginBatch() {}
    /// Ends the batch started by `BeginBatch`.
    virtual void EndBatch() {}
    /// Waits (at most `timeoutMs`) until every write made so far is on disk; false when some are not.
    virtual bool Flush(int timeoutMs = 5000) {
        (void)timeoutMs;
        return true;
    }
    /// Why the latest attempt to write failed, or None when it succeeded.
    virtual SaveProblem CurrentSaveProblem() const { return SaveProblem::None; }
    /// Whether the store was found damaged when opened (some values could not be read).
    virtual bool FoundDamaged() const { return false; }
    /// How many times the store's file was found deleted during play and made again with everything in it.
    virtual int Recreations() const { return 0; }

    /// The store in use by the game (set once at start-up).
    static PrefStore& Instance();
    static void SetInstance(std::shared_ptr<PrefStore> store);
    static bool HasInstance();
};

/// Groups the writes made during its life into one batch of `store`.
class PrefBatch {
public:
    /// Starts a batch on `store`.
    explicit PrefBatch(PrefStore& store) : store(store) { store.BeginBatch(); }
    ~PrefBatch() { store.EndBatch(); }
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

private:
    PrefStore& store;
};

/// A store kept in memory only, for unit tests and for playing when the file cannot be opened
/// (`problem` is then reported as the save problem for the whole run).
std::shared_ptr<PrefStore> MakeMemoryPrefStore(SaveProblem problem = SaveProblem::None);

} // namespace engine
