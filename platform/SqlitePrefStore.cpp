// SQLite-backed preferences: an in-memory view for reads, a writer thread for the file.
#include "platform/SqlitePrefStore.h"

#include "engine/core/Log.h"
#include "platform/PrefCommit.h"
#include "platform/PrefRecovery.h"
#include "platform/PrefWriter.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
/// Opens the file for reading and writing; nullptr (with `problem` set and a log line) on failure. A new file
/// is made readable by its owner only; a symbolic link is refused (writes would land wherever it points).
sqlite3* OpenFile(const std::filesystem::path& file, engine::SaveProblem* problem) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made >= 0) close(made); // an empty file is an empty database
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) {
        // This copy is the only one on the folder (its lock says so): the journal's index stays in this process's
        // memory, with no shared -shm file mapped (a mapped file turns any failing write into SIGBUS).
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
        return db;
    }
    std::error_code error;
    if (std::filesystem::is_symlink(file, error))
        engine::Log::Error("the preference store " + file.string() + " is a symbolic link; it is not used (remove it)");
    else
        engine::Log::Error("cannot open the preference store " + file.string() + ": " + sqlite3_errmsg(db));
    if (problem) *problem = ProblemFor(code, sqlite3_system_errno(db));
    sqlite3_close(db);
    return nullptr;
}

/// WAL with NORMAL sync (a committed write survives the process being killed at any moment) and the table. The
/// browser build keeps a rollback journal instead: WAL needs shared memory, and the page copies the file after
/// each commit, once the journal is gone.
#ifdef SUDOKU_WEB
constexpr const char* journalMode = "PRAGMA journal_mode=DELETE;";
#else
constexpr const char* journalMode = "PRAGMA journal_mode=WAL;";
#endif
bool Setup(sqlite3* db, engine::SaveProblem* problem) {
    for (const char* sql : {journalMode, "PRAGMA synchronous=NORMAL;",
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

/// Whether `file` cannot be written where it is: its folder (or the file itself) is read-only.
bool InReadOnlyPlace(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) return true;
    return access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

/// `path` as an SQLite file address ("file:" with the characters that address syntax uses escaped).
std::string FileAddress(const std::filesystem::path& path) {
    std::string address = "file:";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            address += escaped;
        } else {
            address += c;
        }
    }
    return address;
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
        const engine::SaveProblem reason = ProblemFor(read.readFailure, sqlite3_system_errno(db));
        sqlite3_close(db);
        if (reason != engine::SaveProblem::Locked && InReadOnlyPlace(file))
            return OpenReadOnly(file, knownKeys, problem);
        if (problem) *problem = reason;
        return nullptr;
    }
    std::shared_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    store->file = file;
    if (read.damaged) {
        // Closing must not fold the WAL into the damaged file: it is kept exactly as found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        store->keptAside = KeepAside(file);
        if (store->keptAside.empty()) {
            // Never write over a file that still holds values; in a read-only place what was read is shown.
            if (InReadOnlyPlace(file)) return OpenReadOnly(file, knownKeys, problem);
            if (problem) *problem = engine::SaveProblem::CannotOpen;
            return nullptr;
        }
        db = OpenFile(file, problem);
        if (!db) return nullptr;
        store->damaged = true;
    }
    if (!Setup(db, problem)) {
        sqlite3_close(db);
        if (!store->damaged && InReadOnlyPlace(file)) return OpenReadOnly(file, knownKeys, problem);
        return nullptr;
    }
    store->values = std::move(read.values);
    store->writer = std::make_unique<PrefWriter>(db, file);
    if (store->damaged) {
        // The clean file gets everything that was read, before any other write.
        for (const auto& [key, value] : store->values)
            store->unsent.Set(key, value);
        store->Submit();
    }
    return store;
}

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::OpenReadOnly(const std::filesystem::path& file,
                                                               const std::vector<std::string>& knownKeys,
                                                               engine::SaveProblem* problem) {
    // Nothing may be made in the folder (not even a journal): the file is read as it stands.
    sqlite3* db = nullptr;
    const std::string address = FileAddress(file) + "?immutable=1";
    if (sqlite3_open_v2(address.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr) !=
        SQLITE_OK) {
        engine::Log::Error("cannot read the preference store " + file.string() + ": " + sqlite3_errmsg(db));
        sqlite3_close(db);
        if (problem) *problem = engine::SaveProblem::ReadOnly;
        return nullptr;
    }
    ReadPrefs read = ReadPrefTable(db, knownKeys);
    sqlite3_close(db);
    if (read.readFailure) {
        if (problem) *problem = engine::SaveProblem::ReadOnly;
        return nullptr;
    }
    std::error_code error;
    if (std::filesystem::exists(file.string() + "-wal", error))
        engine::Log::Warning("preference store: the changes in " + file.string() +
                             "-wal cannot be read in a read-only folder");
    engine::Log::Error("preference store: " + file.string() +
                       " is in a read-only place; the records are read, and nothing of this run is saved");
    std::shared_ptr<SqlitePrefStore> store(new SqlitePrefStore());
    store->file = file;
    store->values = std::move(read.values);
    store->damaged = read.damaged;
    return store;
}

SqlitePrefStore::~SqlitePrefStore() {
    batchDepth = 0;
    Submit();
    writer.reset(); // flushes what is left
}

void SqlitePrefStore::Submit() {
    if (batchDepth > 0 || unsent.Empty()) return;
    if (writer) writer->Submit(std::move(unsent)); // a read-only store keeps its changes in memory only
    unsent = PrefChanges();
}

bool SqlitePrefStore::FileLost() const { return writer && writer->Lost(); }

bool SqlitePrefStore::Recreate() {
    if (!writer) return false;
    std::error_code error;
    // A journal left without its file belongs to the lost one.
    if (!std::filesystem::exists(file, error)) std::filesystem::remove(file.string() + "-wal", error);
    sqlite3* db = OpenFile(file, nullptr);
    if (!db) return false;
    if (!Setup(db, nullptr)) {
        sqlite3_close(db);
        return false;
    }
    PrefChanges everything;
    for (const auto& [key, value] : values)
        everything.Set(key, value);
    unsent = PrefChanges(); // in `values` already
    writer->Replace(db, std::move(everything));
    ++recreations;
    engine::Log::Info("preference store: " + file.string() + " made again with all " + std::to_string(values.size()) +
                      " values");
    return true;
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
    return writer && writer->Flush(timeoutMs);
}

engine::SaveProblem SqlitePrefStore::CurrentSaveProblem() const {
    return writer ? writer->Problem() : engine::SaveProblem::ReadOnly;
}

} // namespace platform
