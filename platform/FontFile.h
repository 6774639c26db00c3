// A font file read through a small cache of its blocks, so that a glyph loaded again costs no system call.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

/// Opens `path` for reading as an SDL stream that keeps the last blocks it read (`blocks` of `blockSize` bytes,
/// each block in the slot its number picks). Glyphs are read a few bytes at a time, here and there, and again after
/// every resize: through a plain file each read was a seek and a read of the system. nullptr when it cannot open.
SDL_RWops* OpenCachedFile(const std::string& path, size_t blockSize = 1024, size_t blocks = 128);

} // namespace platform
