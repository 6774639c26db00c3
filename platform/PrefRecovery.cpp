// Reads every readable row of the preference table, noting damage instead of stopping at the first error.
#include "platform/PrefRecovery.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

namespace {
constexpr const char* columns = "SELECT rowid, key, ivalue, tvalue FROM prefs ";
// Skipping past unreadable pages doubles the step each time; this bounds the probes on any file.
constexpr int maxProbes = 200;

/// Whether an SQLite result means the file's content is damaged (rather than out of reach for now).
bool IsDamage(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
        return false;
    default:
        return true;
    }
}

struct Reader {
    sqlite3* db;
    ReadPrefs result;
    std::map<std::string, std::int64_t, std::less<>> rowOf; // the rowid each value was read from
    int skippedRows = 0;

    /// Notes a failed read: damage, or a file out of reach.
    void Failed() {
        const int code = sqlite3_extended_errcode(db);
        if (IsDamage(code))
            result.damaged = true;
        else if (!result.readFailure)
            result.readFailure = code;
    }

    /// A text column (TEXT, or a BLOB that is valid UTF-8).
    static std::optional<std::string> TextOf(sqlite3_stmt* row, int column) {
        const int type = sqlite3_column_type(row, column);
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        std::string text(bytes ? bytes : "", size_t(sqlite3_column_bytes(row, column)));
        if (!engine::IsValidUtf8(text)) return std::nullopt;
        return text;
    }

    /// The value of a row: the text when there is one, else the integer.
    static std::optional<engine::PrefValue> ValueOf(sqlite3_stmt* row) {
        const int textType = sqlite3_column_type(row, 3);
        if (textType == SQLITE_TEXT || textType == SQLITE_BLOB) {
            if (auto text = TextOf(row, 3)) return engine::PrefValue(*text);
            return std::nullopt;
        }
        if (textType != SQLITE_NULL) return std::nullopt;
        switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER: {
            const std::int64_t number = sqlite3_column_int64(row, 2);
            if (number < INT_MIN || number > INT_MAX) return std::nullopt;
            return engine::PrefValue(int(number));
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row, 2);
            if (number != std::floor(number) || number < INT_MIN || number > INT_MAX) return std::nullopt;
            return engine::PrefValue(int(number));
        }
        default:
            return std::nullopt;
        }
    }

    /// Keeps the row's value unless a later row (a higher rowid) of the same key was read.
    void Take(sqlite3_stmt* row) {
        const std::int64_t rowid = sqlite3_column_int64(row, 0);
        auto key = TextOf(row, 1);
        if (!key) {
            ++skippedRows;
            engine::Log::Warning("preference store: skipped row " + std::to_string(rowid) + ": it has no text key");
            return;
        }
        auto value = ValueOf(row);
        if (!value) {
            result.damaged = true;
            engine::Log::Warning("preference store: the value of \"" + *key + "\" cannot be read");
            return;
        }
        auto known = rowOf.find(*key);
        if (known != rowOf.end() && known->second > rowid) return;
        rowOf.insert_or_assign(*key, rowid);
        result.values.insert_or_assign(*key, std::move(*value));
    }

    /// Reads rows from `first` on in rowid order until the end or an error; the last rowid read, if any.
    std::optional<std::int64_t> ReadFrom(std::int64_t first, bool& failed) {
        sqlite3_stmt* select = nullptr;
        std::optional<std::int64_t> last;
        failed = sqlite3_prepare_v2(db, (std::string(columns) + "WHERE rowid >= ?1 ORDER BY rowid;").c_str(), -1,
                                    &select, nullptr) != SQLITE_OK;
        if (!failed) {
            sqlite3_bind_int64(select, 1, first);
            int code;
            while ((code = sqlite3_step(select)) == SQLITE_ROW) {
                Take(select);
                last = sqlite3_column_int64(select, 0);
            }
            failed = code != SQLITE_DONE;
        }
        if (failed) Failed();
        sqlite3_finalize(select);
        return last;
    }

    /// The largest rowid, when the table's right edge can be read.
    std::optional<std::int64_t> LastRowid() {
        sqlite3_stmt* select = nullptr;
        std::optional<std::int64_t> last;
        if (sqlite3_prepare_v2(db, "SELECT max(rowid) FROM prefs;", -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW && sqlite3_column_type(select, 0) == SQLITE_INTEGER)
            last = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
        return last;
    }

    /// Reads the whole table; past an unreadable stretch, goes on from further rowids.
    void ScanRows() {
        bool failed = false;
        auto last = ReadFrom(INT64_MIN, failed);
        if (!failed || result.readFailure) return;
        const std::int64_t end = LastRowid().value_or(std::int64_t(1) << 40);
        // Rowids run up to INT64_MAX: every step stops there instead of overflowing.
        auto after = [](std::int64_t from, std::int64_t step) {
            return from > INT64_MAX - step ? std::optional<std::int64_t>() : std::optional(from + step);
        };
        std::optional<std::int64_t> next = last ? after(*last, 1) : 1;
        std::int64_t jump = 1;
        for (int probe = 0; probe < maxProbes && next && *next <= end; ++probe) {
            auto reached = ReadFrom(*next, failed);
            if (!failed || result.readFailure) break;
            if (reached) {
                next = after(*reached, 1);
                jump = 1;
            } else {
                next = after(*next, jump);
                jump = jump > INT64_MAX / 2 ? INT64_MAX : jump * 2;
            }
        }
    }

    /// Looks each key up through the key index (which may still reach rows the scan could not).
    void LookUpKeys(const std::vector<std::string>& keys) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, (std::string(columns) + "WHERE key = ?1;").c_str(), -1, &select, nullptr) !=
            SQLITE_OK)
            return;
        for (const std::string& key : keys) {
            if (result.values.count(key)) continue;
            sqlite3_reset(select);
            sqlite3_bind_text(select, 1, key.data(), int(key.size()), SQLITE_STATIC);
            int code;
            while ((code = sqlite3_step(select)) == SQLITE_ROW)
                Take(select);
            if (code != SQLITE_DONE) Failed();
        }
        sqlite3_finalize(select);
    }

    /// Runs SQLite's full check of the file's structure; a reported problem marks the file damaged. The full
    /// check also compares the key index with the table, which the quick one does not: writes through a broken
    /// index would add a second row for a key. It costs about half a millisecond on a full store
    /// (bench/store, BM_IntegrityCheckFullStore).
    void CheckStructure() {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) != SQLITE_OK) {
            Failed();
            return;
        }
        int code;
        while ((code = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!text || std::string_view(text) != "ok") result.damaged = true;
        }
        if (code != SQLITE_DONE) Failed();
        sqlite3_finalize(check);
    }

    /// Whether the table exists; nullopt when even the schema cannot be read.
    std::optional<bool> TableExists() {
        sqlite3_stmt* select = nullptr;
        std::optional<bool> exists;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs';", -1, &select,
                               nullptr) == SQLITE_OK) {
            const int code = sqlite3_step(select);
            if (code == SQLITE_ROW || code == SQLITE_DONE) exists = code == SQLITE_ROW;
        }
        if (!exists) Failed();
        sqlite3_finalize(select);
        return exists;
    }
};
} // namespace

ReadPrefs ReadPrefTable(sqlite3* db, const std::vector<std::string>& knownKeys) {
    Reader reader{db, {}, {}, 0};
    auto exists = reader.TableExists();
    if (!exists) {
        engine::Log::Error(std::string("preference store: the file cannot be read: ") + sqlite3_errmsg(db));
        return std::move(reader.result);
    }
    if (!*exists) return std::move(reader.result);
    reader.CheckStructure();
    if (!reader.result.readFailure) reader.ScanRows();
    if (reader.result.readFailure) {
        engine::Log::Error(std::string("preference store: the file cannot be read: ") +
                           sqlite3_errstr(reader.result.readFailure));
        return std::move(reader.result);
    }
    if (reader.result.damaged) {
        reader.LookUpKeys(knownKeys);
        engine::Log::Error("preference store: the file is damaged; " + std::to_string(reader.result.values.size()) +
                           " values could be read");
    }
    if (reader.skippedRows > 0)
        engine::Log::Warning("preference store: " + std::to_string(reader.skippedRows) + " rows without a key skipped");
    return std::move(reader.result);
}

} // namespace platform
