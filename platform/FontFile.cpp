// The block-cached read-only SDL stream over a file descriptor.
#include "platform/FontFile.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
/// The open file, its read position and the cached blocks (slot `n % slots` holds block `n` when `tags` says so).
struct CachedFile {
    int fd = -1;
    Sint64 size = 0;
    Sint64 position = 0;
    size_t blockSize = 0;
    std::vector<Uint8> data;
    std::vector<Sint64> tags; // the block each slot holds, -1 for none
    // Bytes really read into each slot; the file's last block usually fills only part of its slot.
    std::vector<size_t> lengths;
};

CachedFile& Of(SDL_RWops* rw) { return *static_cast<CachedFile*>(rw->hidden.unknown.data1); }

Sint64 Size(SDL_RWops* rw) { return Of(rw).size; }

// Only moves `position`; no system call is made. A target past the end is accepted, and `Read`
// then returns 0. A negative target leaves the position as it was and returns -1 through
// SDL_SetError.
Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    CachedFile& file = Of(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.position : file.size;
    Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start of the font file");
    file.position = target;
    return target;
}

// The cached block `block`, read in when the slot holds another; nullptr when it cannot be read.
const Uint8* Block(CachedFile& file, Sint64 block, size_t& length) {
    // Each block has just one possible slot: with 128 slots, block 130 goes to slot 2 and replaces
    // block 2 there.
    size_t slot = size_t(block) % file.tags.size();
    Uint8* bytes = file.data.data() + slot * file.blockSize;
    if (file.tags[slot] != block) {
        // pread takes its own offset, so the descriptor's file position plays no part and
        // `position` alone counts.
        ssize_t got = pread(file.fd, bytes, file.blockSize, off_t(block) * off_t(file.blockSize));
        if (got < 0) return nullptr;
        file.tags[slot] = block;
        file.lengths[slot] = size_t(got);
    }
    length = file.lengths[slot];
    return bytes;
}

// Copies block by block: with 1024-byte blocks, 100 bytes from position 1000 are 24 from block 0
// and 76 from block 1.
size_t Read(SDL_RWops* rw, void* out, size_t size, size_t count) {
    CachedFile& file = Of(rw);
    size_t wanted = size * count, done = 0;
    auto* to = static_cast<Uint8*>(out);
    while (done < wanted && file.position < file.size) {
        Sint64 block = file.position / Sint64(file.blockSize);
        size_t offset = size_t(file.position % Sint64(file.blockSize)), length = 0;
        const Uint8* bytes = Block(file, block, length);
        // `size` was taken at opening, so a file shortened since can give a short block; stopping
        // here also keeps `length - offset` from wrapping around.
        if (!bytes || offset >= length) break;
        size_t n = std::min(wanted - done, length - offset);
        std::memcpy(to + done, bytes + offset, n);
        done += n;
        file.position += Sint64(n);
    }
    // SDL expects whole items, so 10 bytes read as items of 4 count as 2.
    return size ? done / size : 0;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

// Frees the descriptor, the cache and the stream itself; `rw` goes last because it holds the
// pointer to the others.
int Close(SDL_RWops* rw) {
    auto* file = static_cast<CachedFile*>(rw->hidden.unknown.data1);
    close(file->fd);
    delete file;
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

// `blockSize` and `blocks` must not be 0, as `Read` and `Block` divide by them. The caller owns
// the stream and ends it through its close callback.
SDL_RWops* OpenCachedFile(const std::string& path, size_t blockSize, size_t blocks) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    SDL_RWops* rw = fstat(fd, &info) == 0 ? SDL_AllocRW() : nullptr;
    // Reached when either fstat or the allocation failed; the descriptor has no other owner yet.
    if (!rw) {
        close(fd);
        return nullptr;
    }
    auto* file = new CachedFile;
    file->fd = fd;
    file->size = Sint64(info.st_size);
    file->blockSize = blockSize;
    file->data.resize(blockSize * blocks);
    // Block numbers are never negative, so -1 matches none and each slot's first use reads the
    // file.
    file->tags.assign(blocks, -1);
    file->lengths.assign(blocks, 0);
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->hidden.unknown.data1 = file;
    return rw;
}

} // namespace platform
