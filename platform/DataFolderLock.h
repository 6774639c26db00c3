// One running copy of the game per data folder: an advisory lock on DATA/.lock, held while the game runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The held lock; released when the object goes (or when the process ends, however it ends).
class DataFolderLock {
public:
    enum class Outcome { Held, HeldByAnotherCopy, Unavailable };

    /// Takes the lock of `folder` without waiting; `outcome` says whether another copy holds it, or the
    /// lock file cannot be made (nullptr in both cases).
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome);
    ~DataFolderLock();
    /// Replaces the lock file's text with `note` (what a refused second copy may read, such as the language).
    void Note(std::string_view note);
    /// The text the holder of `folder`'s lock noted in it (read only; empty when none).
    static std::string ReadNote(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd(fd) {}
    int fd;
};

} // namespace platform
