// The one thread that writes the preference file: it commits pending changes in order, each group as one
// transaction, and retries while the file is locked or the disk refuses.
#pragma once

#include "platform/PrefChanges.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

/// Owns the writing connection and drains submitted changes on its own thread.
class PrefWriter {
public:
    /// Takes over `db`, the connection to `file` (closed when the writer goes), and starts the thread.
    PrefWriter(sqlite3* db, std::filesystem::path file);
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
    /// Whether the file was found deleted (or replaced) at a commit: the writer then waits for `Replace`.
    bool Lost() const { return lost.load(); }
    /// Takes over `fresh`, a connection to the file made again, and commits `everything` to it (every value,
    /// after clearing) before anything submitted later. The connection to the lost file is closed.
    void Replace(sqlite3* fresh, PrefChanges&& everything);

private:
    void Run();
    /// Commits `work` as one transaction; on failure returns the reason and fills `detail`.
    engine::SaveProblem Commit(const PrefChanges& work, std::string& detail);
    void Report(engine::SaveProblem found, const std::string& detail);

    /// Whether the file at `file` is no longer the one the connection writes to (deleted, or made anew).
    bool FileGone() const;
    /// Remembers which file the connection writes to.
    void NoteIdentity();

    sqlite3* db;
    std::filesystem::path file;
    unsigned long long device = 0, inode = 0;
    sqlite3* replacement = nullptr;
    std::atomic<bool> lost{false};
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

} // namespace platform
