// One group of preference changes committed as one transaction, shared by the desktop's writer thread and the
// browser build's main-loop writer.
#pragma once

#include "engine/core/PrefStore.h"
#include "platform/PrefChanges.h"

#include <string>

struct sqlite3;

namespace platform {

/// Commits `work` to `db`'s prefs table in one transaction (rolled back on failure); on failure returns the reason
/// and fills `detail` with SQLite's message.
engine::SaveProblem CommitChanges(sqlite3* db, const PrefChanges& work, std::string& detail);
/// The player-facing reason for an SQLite result code and the system error behind it.
engine::SaveProblem ProblemFor(int sqliteCode, int systemErrno);
/// A short English phrase for the log ("the disk is full").
const char* DescribeSaveProblem(engine::SaveProblem problem);

} // namespace platform
