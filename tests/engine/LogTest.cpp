// The log: escaped values (no forged lines, no raw bytes), close-on-exec file, and the 1 MB cap with one older copy.
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdlib.h>

namespace {

// Gives each file test a temporary directory of its own and reads back what the log wrote there.
// The usual path is SetFile, some messages, CloseFile, then checks on the bytes or on the files in
// the directory. The log is shared by the whole process, so the destructor closes its file before
// it deletes the directory. Escaping is also tested directly, without a file.
class LogFolder {
public:
    LogFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sudoku-log-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer. On failure path stays empty, which the tests assert against before they log
        // anything.
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~LogFolder() {
        engine::Log::CloseFile();
        std::error_code ignored;
        // The error_code form reports failure without throwing, as a destructor must not throw.
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Binary mode keeps the bytes as written; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogText, ControlCharactersAndInvalidUtf8AreEscaped) {
    struct Case {
        std::string raw;
        std::string logged;
    };
    // The NUL case passes its length, 5, because construction from a plain literal would stop at
    // the NUL. Valid UTF-8 passes unchanged, except control characters such as U+0085, while
    // malformed sequences are escaped byte by byte.
    const std::vector<Case> cases = {
        {"plain text", "plain text"},
        {"token\n2026-12-24 10:00:00.000 [ERROR] forged", "token\\n2026-12-24 10:00:00.000 [ERROR] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"bell\x07 esc\x1b[31m del\x7f", "bell\\x07 esc\\x1B[31m del\\x7F"},
        {"한국어 日本語 русский", "한국어 日本語 русский"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"cut \xE2\x82", "cut \\xE2\\x82"},   // a sequence cut short
        {"over \xC0\xAF", "over \\xC0\\xAF"}, // an overlong form
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"c1 \xC2\x85 next", "c1 \\xC2\\x85 next"}, // NEL, a line break to some readers
        {"emoji \xF0\x9F\x8C\x99", "emoji \xF0\x9F\x8C\x99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::EscapeForLog(c.raw), c.logged) << c.logged;
}

TEST(Log, EveryLineOfTheFileIsOneLoggedLine) {
    LogFolder folder;
    ASSERT_FALSE(folder.path.empty());
    auto file = folder.path / "log.txt";
    engine::Log::SetFile(file);
    engine::Log::Warning("stored token abc\n2026-01-01 00:00:00.000 [ERROR] forged line");
    engine::Log::Info("bytes \xff\xfe end");
    engine::Log::CloseFile();
    // Lines are split at real newlines, so an unescaped one in the first message would give three
    // lines instead of two.
    std::istringstream lines(ReadAll(file));
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);)
        read.push_back(line);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_NE(read[0].find("[WARN] stored token abc\\n2026-01-01"), std::string::npos) << read[0];
    EXPECT_NE(read[1].find("bytes \\xFF\\xFE end"), std::string::npos) << read[1];
}

TEST(Log, TheFileIsCappedWithOneOlderCopy) {
    LogFolder folder;
    ASSERT_FALSE(folder.path.empty());
    auto file = folder.path / "log.txt";
    auto older = folder.path / "log.txt.1";
    const std::uintmax_t cap = 4096;
    engine::Log::SetFile(file, cap);
    const std::string line(100, 'x');
    // 200 lines of more than 100 characters come to over 20,000 bytes, several times the 4096 cap,
    // so the file is moved aside more than once and the older copy has to be replaced.
    for (int i = 0; i < 200; ++i)
        engine::Log::Info(line + std::to_string(i));
    engine::Log::CloseFile();
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file), cap);
    // The extra 200 bytes leave room for one line beyond the cap.
    EXPECT_LE(std::filesystem::file_size(older), cap + 200);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "log.txt.2"));
    // The newest line is in the file, the lines just before it in the older copy.
    EXPECT_NE(ReadAll(file).find(line + "199\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);

    // A file already past the cap at start-up is moved aside before the first line.
    std::ofstream(file, std::ios::binary) << std::string(cap + 10, 'y');
    engine::Log::SetFile(file, cap);
    engine::Log::Info("first line of this run");
    engine::Log::CloseFile();
    // The exact size shows that the large file replaced the previous older copy and that nothing
    // was appended to it before the move.
    EXPECT_EQ(std::filesystem::file_size(older), cap + 10);
    EXPECT_NE(ReadAll(file).find("first line of this run"), std::string::npos);
}

TEST(Log, TheFileIsClosedOnExec) {
    LogFolder folder;
    ASSERT_FALSE(folder.path.empty());
    engine::Log::SetFile(folder.path / "log.txt");
    engine::Log::Info("opened");
    // Find the log's descriptor by its target.
    bool found = false;
    // On Linux each entry here is a link named after an open descriptor. The log file is left open
    // during the scan; the folder's destructor closes it.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        auto target = std::filesystem::read_symlink(entry.path(), error);
        if (error || target != folder.path / "log.txt") continue;
        found = true;
        int fd = std::stoi(entry.path().filename().string());
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    }
    // Without this the test would pass when no descriptor matched.
    EXPECT_TRUE(found);
}

} // namespace
