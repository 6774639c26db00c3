// The data folder's lock file, taken with flock: the kernel drops it when its holder dies, so a killed
// copy never leaves a lock behind.
#include "platform/DataFolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome) {
    // Close-on-exec: a browser started by the game must not keep the folder locked after the game ends.
    // Never through a link: the note written into the file would land wherever it points.
    const int fd = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (errno == ELOOP)
            engine::Log::Error("the data folder's lock file " + (folder / ".lock").string() +
                               " is a symbolic link; it is not used (remove it)");
        else
            engine::Log::Warning(std::string("cannot create the data folder's lock file: ") + std::strerror(errno));
        outcome = Outcome::Unavailable;
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        outcome = errno == EWOULDBLOCK ? Outcome::HeldByAnotherCopy : Outcome::Unavailable;
        close(fd);
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { close(fd); }

void DataFolderLock::Note(std::string_view note) {
    if (pwrite(fd, note.data(), note.size(), 0) != ssize_t(note.size()) || ftruncate(fd, off_t(note.size())) != 0)
        engine::Log::Warning(std::string("cannot write the data folder's lock file: ") + std::strerror(errno));
}

std::string DataFolderLock::ReadNote(const std::filesystem::path& folder) {
    std::string note;
    const int fd = open((folder / ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return note;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) note.assign(buffer, size_t(got));
    close(fd);
    return note;
}

} // namespace platform
