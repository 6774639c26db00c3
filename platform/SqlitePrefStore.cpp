// SQLite-backed preferences: an in-memory view for reads, a writer thread for the file.
#include "platform/SqlitePrefStore.h"

#include "engine/core/Log.h"
#include "platform/PrefRecovery.h"
#include "platform/PrefWriter.h"

#include <sqlite3.h>

#include <ctime>

namespace platform {

namespace {
/// Opens the file for reading and writing; nullptr (with `problem` set and a log line) on failure.
sqlite3* OpenFile(const std::filesystem::path& file, engine::SaveProblem* problem) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) return db;
    engine::Log::Error("cannot open the preference store " + file.string() + ": " + sqlite3_errmsg(db));
    if (problem) *problem = ProblemFor(code, sqlite3_system_errno(db));
    sqlite3_close(db);
    return nullptr;
}

/// WAL with NORMAL sync (a committed write survives the process being killed at any moment) and the table.
bool Setup(sqlite3* db, engine::SaveProblem* problem) {
    for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue "
                            "TEXT);"}) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) continue;
        engine::Log::Error(std::string("preference store: ") + (error ? error : "unknown error"));
        sqlite3_free(error);
        if (problem) *problem = ProblemFor(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
        return false;
    }
    return true;
}

/// "YYYYMMDD-HHMMSS" in local time.
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Moves the damaged file (and its WAL) aside in the same folder; the new name, or empty on failure.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside = file.string() + ".damaged-" + Stamp();
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = file.string() + ".damaged-" + Stamp() + "-" + std::to_string(n);
    std::filesystem::rename(file, aside, error);
    if (error) {
        engine::Log::Error("preference store: cannot keep the damaged file aside: " + error.message());
        return {};
    }
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, error)) std::filesystem::rename(wal, aside.string() + "-wal", error);
    std::filesystem::remove(file.string() + "-shm", error);
    engine::Log::Error("preference store: the damaged file is kept as " + aside.string());
    return aside;
}
} // namespace

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::filesystem::path& file,
                                                       const std::vector<std::string>& knownKeys,
                                                       engine::SaveProblem* problem) {
    sqlite3* db = OpenFile(file, problem);
    if (!db) return nullptr;
    ReadPrefs read = ReadPrefTable(db, knownKeys);
    if (read.readFailure) {
        // Out of reach for now (locked, unreadable): nothing may be written over it.
        if (problem) *problem = ProblemFor(read.readFailure, sqlite3_system_errno(db));
        sqlite3_close(db);
        return nullptr;
    }
    std::shared_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    if (read.damaged) {
        // Closing must not fold the WAL into the damaged file: it is kept exactly as found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        store->keptAside = KeepAside(file);
        if (store->keptAside.empty()) {
            if (problem) *problem = engine::SaveProblem::CannotOpen;
            return nullptr; // never write over a file that still holds values
        }
        db = OpenFile(file, problem);
        if (!db) return nullptr;
        store->damaged = true;
    }
    if (!Setup(db, problem)) {
        sqlite3_close(db);
        return nullptr;
    }
    store->values = std::move(read.values);
    store->writer = std::make_unique<PrefWriter>(db);
    if (store->damaged) {
        // The clean file gets everything that was read, before any other write.
        for (const auto& [key, value] : store->values)
            store->unsent.Set(key, value);
        store->Submit();
    }
    return store;
}

SqlitePrefStore::~SqlitePrefStore() {
    batchDepth = 0;
    Submit();
    writer.reset(); // flushes what is left
}

void SqlitePrefStore::Submit() {
    if (batchDepth > 0 || unsent.Empty()) return;
    writer->Submit(std::move(unsent));
    unsent = PrefChanges();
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
    unsent.Set(key, value);
    Submit();
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    engine::PrefValue stored = std::string(value);
    values.insert_or_assign(std::string(key), stored);
    unsent.Set(key, std::move(stored));
    Submit();
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    unsent.Delete(key);
    Submit();
}

void SqlitePrefStore::DeleteAll() {
    values.clear();
    unsent.Clear();
    Submit();
}

std::vector<std::pair<std::string, engine::PrefValue>> SqlitePrefStore::All() const {
    return {values.begin(), values.end()};
}

void SqlitePrefStore::BeginBatch() { ++batchDepth; }

void SqlitePrefStore::EndBatch() {
    if (batchDepth > 0) --batchDepth;
    Submit();
}

bool SqlitePrefStore::Flush(int timeoutMs) {
    Submit();
    return writer->Flush(timeoutMs);
}

engine::SaveProblem SqlitePrefStore::CurrentSaveProblem() const { return writer->Problem(); }

} // namespace platform
