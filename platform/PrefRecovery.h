// Reading the preference table when it may be damaged: every row that can be read, by rowid ranges past
// the unreadable pages and by a point look-up of each known key.
#pragma once

#include "engine/core/PrefStore.h"

#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

/// What could be read from a preference file.
struct ReadPrefs {
    std::map<std::string, engine::PrefValue, std::less<>> values;
    /// A read failed part-way or some value could not be read: the file is to be kept aside.
    bool damaged = false;
    /// SQLite's code when the file could not be read for another reason than damage (locked, unreadable
    /// folder...): nothing is to be written then. 0 otherwise.
    int readFailure = 0;
};

/// Reads the "prefs" table of `db` (which may not exist yet); `knownKeys` are looked up one by one when
/// the table turns out damaged. Logs what it had to skip.
ReadPrefs ReadPrefTable(sqlite3* db, const std::vector<std::string>& knownKeys);

} // namespace platform
