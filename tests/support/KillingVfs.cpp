// The killing file layer: a thin wrapper around the default SQLite VFS that counts xWrite calls.
#include "KillingVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace testing_support {

namespace {
// Registers a copy of SQLite's default VFS whose xOpen wraps each file in a header with its own
// method table. The methods forward to the base file; Write alone does more, counting calls once
// armed and ending the process at the limit. This state is shared by the whole process, so
// connections and threads add to one count. Installation must come before the connections are
// opened, while arming may follow at any time, by a call or by the arm file appearing.
sqlite3_vfs* base = nullptr;
sqlite3_vfs killing;
sqlite3_io_methods methods;
std::atomic<int> limit{0};
std::atomic<bool> armed{false};
std::atomic<int> writes{0};
char armPath[4096] = {}; // plain storage: set from a library constructor, before C++ globals

/// A file of the killing layer: the base file follows this header in the same allocation.
struct File {
    sqlite3_file header;
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Wrap(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // The file is looked for only until the layer is armed, so later writes skip the access call.
    if (!armed.load() && armPath[0] && access(armPath, F_OK) == 0) armed = true;
    // With a limit of 3, two writes reach the file and the third ends the process before the base
    // call. _exit runs no destructors or exit handlers, so nothing gets tidied up. A limit of 0
    // just counts.
    if (armed.load() && ++writes == limit.load()) _exit(killedByVfsExitCode);
    return Wrap(file)->Inner()->pMethods->xWrite(Wrap(file)->Inner(), data, amount, offset);
}
int Close(sqlite3_file* file) { return Wrap(file)->Inner()->pMethods->xClose(Wrap(file)->Inner()); }
int Read(sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
    return Wrap(f)->Inner()->pMethods->xRead(Wrap(f)->Inner(), d, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Wrap(f)->Inner()->pMethods->xTruncate(Wrap(f)->Inner(), s); }
int Sync(sqlite3_file* f, int flags) { return Wrap(f)->Inner()->pMethods->xSync(Wrap(f)->Inner(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Wrap(f)->Inner()->pMethods->xFileSize(Wrap(f)->Inner(), s); }
int Lock(sqlite3_file* f, int l) { return Wrap(f)->Inner()->pMethods->xLock(Wrap(f)->Inner(), l); }
int Unlock(sqlite3_file* f, int l) { return Wrap(f)->Inner()->pMethods->xUnlock(Wrap(f)->Inner(), l); }
int CheckLock(sqlite3_file* f, int* r) { return Wrap(f)->Inner()->pMethods->xCheckReservedLock(Wrap(f)->Inner(), r); }
int Control(sqlite3_file* f, int op, void* a) {
    return Wrap(f)->Inner()->pMethods->xFileControl(Wrap(f)->Inner(), op, a);
}
int SectorSize(sqlite3_file* f) { return Wrap(f)->Inner()->pMethods->xSectorSize(Wrap(f)->Inner()); }
int Device(sqlite3_file* f) { return Wrap(f)->Inner()->pMethods->xDeviceCharacteristics(Wrap(f)->Inner()); }
int ShmMap(sqlite3_file* f, int p, int s, int e, void volatile** o) {
    return Wrap(f)->Inner()->pMethods->xShmMap(Wrap(f)->Inner(), p, s, e, o);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) {
    return Wrap(f)->Inner()->pMethods->xShmLock(Wrap(f)->Inner(), o, n, fl);
}
void ShmBarrier(sqlite3_file* f) { Wrap(f)->Inner()->pMethods->xShmBarrier(Wrap(f)->Inner()); }
int ShmUnmap(sqlite3_file* f, int d) { return Wrap(f)->Inner()->pMethods->xShmUnmap(Wrap(f)->Inner(), d); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* wrapped = Wrap(file);
    // SQLite calls xClose on a file whose pMethods is set, so it stays null until the base file
    // can take forwarded calls.
    std::memset(&wrapped->header, 0, sizeof wrapped->header);
    const int code = base->xOpen(base, name, wrapped->Inner(), flags, outFlags);
    if (code == SQLITE_OK && wrapped->Inner()->pMethods) wrapped->header.pMethods = &methods;
    return code;
}
} // namespace

void InstallKillingVfs(int killAtWrite, const char* armFile) {
    limit = killAtWrite;
    std::snprintf(armPath, sizeof armPath, "%s", armFile ? armFile : "");
    // A second pass would find this layer as the default and make it its own base, so opening a
    // file would recurse endlessly. The limit and arm path above are still updated.
    if (base) return;
    base = sqlite3_vfs_find(nullptr);
    killing = *base;
    killing.zName = "killing";
    // SQLite allocates this many bytes per file: the header, then the room the base VFS needs
    // behind it.
    killing.szOsFile = int(sizeof(File)) + base->szOsFile;
    killing.xOpen = Open;
    // Version 2 includes the shared memory methods that WAL mode uses, but not the memory-mapped
    // fetch pair of version 3, hence the two nulls.
    methods = sqlite3_io_methods{2,       Close,      Read,      Write,   Truncate,   Sync,   FileSize,
                                 Lock,    Unlock,     CheckLock, Control, SectorSize, Device, ShmMap,
                                 ShmLock, ShmBarrier, ShmUnmap,  nullptr, nullptr};
    sqlite3_vfs_register(&killing, 1);
}

void ArmKillingVfs() {
    // Reset before arming, so that no write is counted into the old total when the layer was not
    // yet armed.
    writes = 0;
    armed = true;
}

int KillingVfsWrites() { return writes.load(); }

} // namespace testing_support
