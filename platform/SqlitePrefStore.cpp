// SQLite-backed preferences with an in-memory mirror.
#include "platform/SqlitePrefStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace platform {

namespace {
bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    engine::Log::Error(std::string("preference store: ") + (error ? error : "unknown error"));
    sqlite3_free(error);
    return false;
}
} // namespace

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        engine::Log::Error("cannot open the preference store " + file.string() + ": " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // WAL with NORMAL sync: a committed write survives the process being killed at any moment.
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=NORMAL;") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);")) {
        sqlite3_close(db);
        return nullptr;
    }
    std::shared_ptr<SqlitePrefStore> store(new SqlitePrefStore(db));
    if (!store->Prepare()) return nullptr;
    store->Load();
    return store;
}

SqlitePrefStore::~SqlitePrefStore() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close(db);
}

bool SqlitePrefStore::Prepare() {
    return sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, ivalue, tvalue) VALUES (?1, ?2, ?3);", -1,
                              &upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1;", -1, &remove, nullptr) == SQLITE_OK;
}

void SqlitePrefStore::Load() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, ivalue, tvalue FROM prefs;", -1, &select, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values[key] = std::string(text, size_t(sqlite3_column_bytes(select, 2)));
        } else {
            values[key] = int(sqlite3_column_int64(select, 1));
        }
    }
    sqlite3_finalize(select);
}

void SqlitePrefStore::Write(std::string_view key, const engine::PrefValue& value) {
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (std::holds_alternative<int>(value)) {
        sqlite3_bind_int64(upsert, 2, std::get<int>(value));
        sqlite3_bind_null(upsert, 3);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_null(upsert, 2);
        sqlite3_bind_text(upsert, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert) != SQLITE_DONE)
        engine::Log::Error(std::string("preference store write failed: ") + sqlite3_errmsg(db));
}

bool SqlitePrefStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

int SqlitePrefStore::GetInt(std::string_view key, int fallback) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    Write(key, value);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    engine::PrefValue stored = std::string(value);
    values.insert_or_assign(std::string(key), stored);
    Write(key, stored);
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    sqlite3_reset(remove);
    sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(remove);
}

void SqlitePrefStore::DeleteAll() {
    values.clear();
    Exec(db, "DELETE FROM prefs;");
}

std::vector<std::pair<std::string, engine::PrefValue>> SqlitePrefStore::All() const {
    return {values.begin(), values.end()};
}

} // namespace platform
