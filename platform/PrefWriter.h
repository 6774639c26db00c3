// The one thread that writes the preference file: it commits pending changes in order, each group as one
// transaction, and retries while the file is locked or the disk refuses.
#pragma once

#include "platform/PrefChanges.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

/// Owns the writing connection and drains submitted changes on its own thread.
class PrefWriter {
public:
    /// Takes over `db` (closed when the writer goes) and starts the thread.
    explicit PrefWriter(sqlite3* db);
    /// Flushes (a few seconds at most; what is left is logged as lost), then stops.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    /// Queues `changes` to be committed together, after everything queued before.
    void Submit(PrefChanges&& changes);
    /// Waits until everything submitted so far is committed, at most `timeoutMs`; whether it was.
    bool Flush(int timeoutMs);
    /// The reason the latest commit failed, None when it succeeded.
    engine::SaveProblem Problem() const { return problem.load(); }

private:
    void Run();
    /// Commits `work` as one transaction; on failure returns the reason and fills `detail`.
    engine::SaveProblem Commit(const PrefChanges& work, std::string& detail);
    void Report(engine::SaveProblem found, const std::string& detail);

    sqlite3* db;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable committedChanged;
    PrefChanges pending;
    std::uint64_t submitted = 0;
    std::uint64_t committed = 0;
    bool stopping = false;
    std::atomic<engine::SaveProblem> problem{engine::SaveProblem::None};
    std::thread thread;
};

/// The player-facing reason for an SQLite result code and the system error behind it.
engine::SaveProblem ProblemFor(int sqliteCode, int systemErrno);

} // namespace platform
