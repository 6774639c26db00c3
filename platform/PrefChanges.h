// A set of pending changes to the preference file: values written, keys deleted, perhaps everything cleared.
#pragma once

#include "engine/core/PrefStore.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

/// Changes not yet committed, folded so that the latest value of each key wins.
struct PrefChanges {
    /// Every earlier row is deleted before `changes` are applied.
    bool clearAll = false;
    /// A value to write, or nullopt to delete the key.
    std::map<std::string, std::optional<engine::PrefValue>, std::less<>> changes;

    /// Records a write of `value` under `key`.
    void Set(std::string_view key, engine::PrefValue value) { changes.insert_or_assign(std::string(key), value); }
    /// Records the deletion of `key`.
    void Delete(std::string_view key) { changes.insert_or_assign(std::string(key), std::nullopt); }
    /// Records the deletion of every key (earlier changes no longer matter).
    void Clear() {
        clearAll = true;
        changes.clear();
    }
    /// Folds `later` (made after these changes) into these.
    void Merge(PrefChanges&& later) {
        if (later.clearAll) {
            clearAll = true;
            changes = std::move(later.changes);
            return;
        }
        for (auto& [key, value] : later.changes)
            changes.insert_or_assign(key, std::move(value));
    }
    /// Whether there is nothing to write.
    bool Empty() const { return !clearAll && changes.empty(); }
};

} // namespace platform
