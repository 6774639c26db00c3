// Test support for the text library: a temporary asset folder, captured log lines, UTF-8 decoding.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace texttest {

/// A fresh folder under the system's temporary folder, made the only asset root while it lives.
class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("sudoku-text-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        previousRoots = engine::Resources::Roots();
        engine::Resources::SetRoots({dir});
    }
    ~TempAssets() {
        engine::Resources::SetRoots(previousRoots);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes `text` to `relativePath` under the folder and re-indexes the asset roots.
    void Write(const std::string& relativePath, std::string_view text) {
        auto path = dir / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        engine::Resources::SetRoots({dir});
    }

    std::filesystem::path dir;

private:
    std::vector<std::filesystem::path> previousRoots;
};

/// Sends the engine log to a temporary file while it lives; `Text` returns what was logged so far.
class LogCapture {
public:
    LogCapture() {
        static std::atomic<int> counter{0};
        file = std::filesystem::temp_directory_path() /
               ("sudoku-text-log-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
        engine::Log::SetFile(file);
    }
    ~LogCapture() {
        engine::Log::CloseFile();
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// How many times `needle` occurs in the captured log.
    int Count(std::string_view needle) const {
        std::string text = Text();
        int count = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) {
            ++count;
        }
        return count;
    }

private:
    std::filesystem::path file;
};

/// The code points of a UTF-8 text, or nothing when it is not well-formed UTF-8.
inline std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += length;
    }
    return out;
}

/// The shipped asset folder of the source tree.
inline std::filesystem::path ShippedAssets() { return SUDOKU_ASSET_DIR; }

/// The whole text of a shipped asset file.
inline std::string ReadShipped(const std::string& relativePath) {
    std::ifstream in(ShippedAssets() / relativePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace texttest
