// The browser build's preference writer: no threads there, so each group commits on the main thread as it comes
// (SQLite on the page's memory file system takes well under a millisecond), then the page copies the file to
// IndexedDB. A group that fails stays pending and is retried with the next one and at each flush.
#include "platform/PrefWriter.h"

#include "engine/core/Log.h"
#include "platform/PrefCommit.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace platform {

PrefWriter::PrefWriter(sqlite3* db, std::filesystem::path file) : db(db), file(std::move(file)) {}

PrefWriter::~PrefWriter() {
    if (!Flush(0))
        engine::Log::Error("preference store: the last changes could not be saved before exit (" +
                           std::string(DescribeSaveProblem(problem.load())) + ")");
    sqlite3_close(db);
    if (replacement) sqlite3_close(replacement);
}

// Nothing outside the game touches the page's memory file system: the file cannot go from under it.
void PrefWriter::NoteIdentity() {}
bool PrefWriter::FileGone() const { return false; }

void PrefWriter::Replace(sqlite3* fresh, PrefChanges&& everything) {
    sqlite3_close(db);
    db = fresh;
    lost = false;
    everything.clearAll = true;
    pending = std::move(everything);
    ++submitted;
    Flush(0);
}

void PrefWriter::Submit(PrefChanges&& changes) {
    if (changes.Empty()) return;
    pending.Merge(std::move(changes));
    ++submitted;
    Flush(0);
}

bool PrefWriter::Flush(int) {
    if (pending.Empty()) return true;
    std::string detail;
    const engine::SaveProblem found = Commit(pending, detail);
    Report(found, detail);
    if (found != engine::SaveProblem::None) return false;
    pending = PrefChanges();
    committed = submitted;
    // The page copies the database to IndexedDB in one transaction (the journal is gone once the commit is done);
    // a copy cut short by a closing tab leaves the one before whole.
    EM_ASM({
        if (Module.recordsCommitted) Module.recordsCommitted();
    });
    return true;
}

void PrefWriter::Run() {}

engine::SaveProblem PrefWriter::Commit(const PrefChanges& work, std::string& detail) {
    return CommitChanges(db, work, detail);
}

void PrefWriter::Report(engine::SaveProblem found, const std::string& detail) {
    const engine::SaveProblem before = problem.exchange(found);
    if (found == before) return; // one line per change of state, not one per retry
    if (found == engine::SaveProblem::None)
        engine::Log::Info("preference store: saving works again");
    else
        engine::Log::Error(std::string("preference store: progress cannot be saved: ") + DescribeSaveProblem(found) +
                           " (" + detail + "); retrying with the next change");
}

} // namespace platform
