// Committing one group of preference changes as one SQLite transaction, and the reasons a commit fails.
#include "platform/PrefCommit.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

namespace {
/// The system error behind the latest failed file access: the journal's, else the file's, else SQLite's.
int LastFileErrno(sqlite3* db) {
    int error = 0;
    sqlite3_file* journal = nullptr;
    // A journal that is not open has null `pMethods`, and calling through it would crash.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
        journal->pMethods)
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
    if (!error) sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error ? error : sqlite3_system_errno(db);
}

bool Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    // The reset lets the next key be bound to the same statement. It keeps the old bindings, so
    // each use must bind every parameter again.
    sqlite3_reset(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}
} // namespace

const char* DescribeSaveProblem(engine::SaveProblem problem) {
    switch (problem) {
    case engine::SaveProblem::DiskFull:
        return "the disk is full";
    case engine::SaveProblem::ReadOnly:
        return "the folder is read-only";
    case engine::SaveProblem::Locked:
        return "the file is locked by another program";
    case engine::SaveProblem::CannotOpen:
        return "the file cannot be opened";
    case engine::SaveProblem::None:
        break;
    }
    return "no problem";
}

engine::SaveProblem ProblemFor(int sqliteCode, int systemErrno) {
    // The low byte is the primary code, the higher bits its detail: SQLITE_READONLY_DBMOVED is
    // 1032, and 1032 & 0xff gives 8, SQLITE_READONLY.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return engine::SaveProblem::DiskFull;
    case SQLITE_READONLY:
        return engine::SaveProblem::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return engine::SaveProblem::Locked;
    default:
        break;
    }
    // Reached by general codes such as SQLITE_IOERR, where only the system error tells a full
    // disk, quota or size limit from a refused write.
    if (systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG) return engine::SaveProblem::DiskFull;
    if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM) return engine::SaveProblem::ReadOnly;
    return engine::SaveProblem::CannotOpen;
}

engine::SaveProblem CommitChanges(sqlite3* db, const PrefChanges& work, std::string& detail) {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    // IMMEDIATE takes the write lock now, so another writer makes this fail before any row
    // changes. From here the first failure turns `ok` false and skips the later steps, leaving its
    // error on the connection to be read below.
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Runs before the changes, so values set after a clear survive it; a rollback brings the old
    // rows back.
    ok = ok && (!work.clearAll || sqlite3_exec(db, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK);
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, ivalue, tvalue) VALUES (?1, ?2, ?3);", -1,
                                  &upsert, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = work.changes.begin(); ok && it != work.changes.end(); ++it) {
        const std::string& key = it->first;
        if (!it->second) {
            sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_STATIC);
            ok = Step(remove);
            continue;
        }
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&*it->second)) {
            sqlite3_bind_int64(upsert, 2, *number);
            // Clears the text left by an earlier row. After "a" = "x", writing "b" = 5 without
            // this would store "x" beside the 5, and ReadPrefTable prefers the text.
            sqlite3_bind_null(upsert, 3);
        } else {
            const auto& text = std::get<std::string>(*it->second);
            sqlite3_bind_null(upsert, 2);
            sqlite3_bind_text(upsert, 3, text.data(), int(text.size()), SQLITE_STATIC);
        }
        ok = Step(upsert);
    }
    ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    engine::SaveProblem found = engine::SaveProblem::None;
    if (!ok) {
        // Codes and message are read before the rollback, which would overwrite them.
        found = ProblemFor(sqlite3_extended_errcode(db), LastFileErrno(db));
        detail = sqlite3_errmsg(db);
        // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, and then
        // there is no transaction to end.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    // Finalizing a null statement does nothing, so this also serves when a prepare failed or was
    // skipped.
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    return found;
}

} // namespace platform
