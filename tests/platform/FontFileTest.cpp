// The cached font stream reads what the file holds, wherever a read starts and ends and however the cache is used.
#include "platform/FontFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// The bytes [offset, offset + count) of `path` as the file holds them (fewer at its end).
std::vector<Uint8> FileBytes(const std::string& path, Sint64 offset, size_t count) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::vector<Uint8> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

TEST(FontFileTest, ReadsWhatTheFileHoldsAcrossBlocksEvictionsAndItsEnd) {
    std::string path = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"; // the game's Latin face
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is needed (fonts-noto-core)";
    // Tiny blocks and few slots: most reads cross blocks and every few reads evict one.
    SDL_RWops* rw = platform::OpenCachedFile(path, 64, 8);
    ASSERT_NE(rw, nullptr);
    Sint64 size = SDL_RWsize(rw);
    ASSERT_GT(size, 1000);
    struct Read {
        Sint64 offset;
        size_t count;
    };
    std::vector<Read> reads = {{0, 12}, {60, 10}, {0, 300}, {size - 5, 20}, {size, 4}, {size - 64, 64}};
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i)
        reads.push_back({Sint64(random() % size_t(size)), size_t(1 + random() % 200)});
    for (const auto& read : reads) {
        ASSERT_EQ(SDL_RWseek(rw, read.offset, RW_SEEK_SET), read.offset);
        std::vector<Uint8> got(read.count);
        got.resize(SDL_RWread(rw, got.data(), 1, read.count));
        EXPECT_EQ(got, FileBytes(path, read.offset, read.count)) << "at " << read.offset << " for " << read.count;
        EXPECT_EQ(SDL_RWtell(rw), read.offset + Sint64(got.size()));
    }
    EXPECT_EQ(SDL_RWseek(rw, -10, RW_SEEK_END), size - 10);
    EXPECT_EQ(SDL_RWseek(rw, 4, RW_SEEK_CUR), size - 6);
    EXPECT_LT(SDL_RWseek(rw, -1, RW_SEEK_SET), 0);
    SDL_RWclose(rw);
}

TEST(FontFileTest, AMissingFileOpensNothing) { EXPECT_EQ(platform::OpenCachedFile("/nonexistent/font.ttf"), nullptr); }

} // namespace
