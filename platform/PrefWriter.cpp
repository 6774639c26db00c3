// The preference file's writer thread: one transaction per drained group, retried until it commits.
#include "platform/PrefWriter.h"

#include "engine/core/Log.h"
#include "platform/PrefCommit.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>

namespace platform {

namespace {
constexpr auto retryDelay = std::chrono::milliseconds(200);
constexpr int exitFlushMs = 3000;
} // namespace

PrefWriter::PrefWriter(sqlite3* db, std::filesystem::path file) : db(db), file(std::move(file)) {
    // The writer waits for a lock briefly on its own thread, then retries later: no frame ever waits.
    sqlite3_busy_timeout(db, 50);
    NoteIdentity();
    thread = std::thread([this] { Run(); });
}

void PrefWriter::NoteIdentity() {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return;
    device = info.st_dev;
    inode = info.st_ino;
}

bool PrefWriter::FileGone() const {
    // The connection keeps writing into a deleted file without an error: every later write would be lost.
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    return info.st_dev != device || info.st_ino != inode;
}

void PrefWriter::Replace(sqlite3* fresh, PrefChanges&& everything) {
    sqlite3_busy_timeout(fresh, 50);
    {
        std::lock_guard lock(mutex);
        if (replacement) sqlite3_close(replacement);
        replacement = fresh;
        everything.clearAll = true;
        pending = std::move(everything); // the whole state: what was pending is in it
        ++submitted;
    }
    wake.notify_one();
}

PrefWriter::~PrefWriter() {
    if (!Flush(exitFlushMs))
        engine::Log::Error("preference store: the last changes could not be saved before exit (" +
                           std::string(DescribeSaveProblem(problem.load())) + ")");
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
    sqlite3_close(db);
    if (replacement) sqlite3_close(replacement);
}

void PrefWriter::Submit(PrefChanges&& changes) {
    if (changes.Empty()) return;
    {
        // Batch and counter change under one lock: a number seen in `submitted` means its changes
        // are already in `pending`.
        std::lock_guard lock(mutex);
        pending.Merge(std::move(changes));
        ++submitted;
    }
    wake.notify_one();
}

bool PrefWriter::Flush(int timeoutMs) {
    std::unique_lock lock(mutex);
    // The target is fixed here, so changes submitted during the wait do not prolong it. With
    // nothing outstanding the wait ends at once.
    const std::uint64_t target = submitted;
    return committedChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return committed >= target; });
}

void PrefWriter::Run() {
    PrefChanges work; // taken from `pending`, not yet committed
    std::uint64_t workUpTo = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        if (lost) {
            // Nothing is written until the file is made again.
            wake.wait(lock, [&] { return stopping || replacement; });
            if (!replacement) return;
        } else if (work.Empty()) {
            wake.wait(lock, [&] { return stopping || submitted != workUpTo; });
        }
        if (replacement) {
            // The file was made again: the whole state goes to it; what was meant for the lost file is in it.
            db = replacement;
            replacement = nullptr;
            NoteIdentity();
            lost = false;
            work = PrefChanges();
        }
        if (submitted != workUpTo) {
            work.Merge(std::move(pending));
            pending = PrefChanges();
            workUpTo = submitted;
        }
        if (work.Empty()) {
            committed = workUpTo;
            committedChanged.notify_all();
            if (stopping) return;
            continue;
        }
        lock.unlock();
        std::string detail;
        const engine::SaveProblem found = Commit(work, detail);
        lock.lock();
        Report(found, detail);
        if (found == engine::SaveProblem::None) {
            work = PrefChanges();
            committed = workUpTo;
            committedChanged.notify_all();
            continue;
        }
        if (stopping) return;
        if (lost) continue; // waits for the file to be made again
        wake.wait_for(lock, retryDelay, [&] { return stopping || submitted != workUpTo; });
    }
}

engine::SaveProblem PrefWriter::Commit(const PrefChanges& work, std::string& detail) {
    if (FileGone()) {
        // The connection goes at once, without folding its journal in: closing must not touch the files that
        // will be made at the same place.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        db = nullptr;
        lost = true;
        detail = "the file " + file.string() + " was deleted";
        return engine::SaveProblem::CannotOpen;
    }
    return CommitChanges(db, work, detail);
}

void PrefWriter::Report(engine::SaveProblem found, const std::string& detail) {
    const engine::SaveProblem before = problem.exchange(found);
    if (found == before) return; // one line per change of state, not one per retry
    if (found == engine::SaveProblem::None)
        engine::Log::Info("preference store: saving works again");
    else
        engine::Log::Error(std::string("preference store: progress cannot be saved: ") + DescribeSaveProblem(found) +
                           " (" + detail + "); retrying");
}

} // namespace platform
