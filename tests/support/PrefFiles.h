// Building preference files for tests: damaged pages and tables another tool (or damage) left behind.
#pragma once

#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

/// The whole file's bytes.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Overwrites the 4 KiB page of `file` that holds `marker` (a stored value, so a table page) with garbage.
inline void CorruptPageHolding(const std::filesystem::path& file, const std::string& marker) {
    std::string bytes = FileBytes(file);
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    const size_t pageSize = 4096, page = at / pageSize;
    ASSERT_GT(page, 0u); // never the header page
    for (size_t i = page * pageSize; i < (page + 1) * pageSize && i < bytes.size(); ++i)
        bytes[i] = char(0xA5 ^ (i * 31));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The value of board `i` in `WriteReturningPlayer`'s file (the marker of its table page).
inline std::string BoardMarker(int i) { return "board-" + std::to_string(i) + "-" + std::string(120, '1'); }

/// A returning player's store: 200 boards in progress (Hard), then the records, written last (highest rowids):
/// "Option" with `language`, "User" 0_7_12.
inline void WriteReturningPlayer(const std::filesystem::path& file, int language = 10) {
    std::filesystem::create_directories(file.parent_path());
    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    // One commit a board, so the rows sit in the file in this order whatever the writer thread's pace: the
    // damage tests corrupt the page of one board and expect the others elsewhere.
    for (int i = 0; i < 200; ++i) {
        store->SetString("N" + std::to_string(i) + "_2", BoardMarker(i));
        ASSERT_TRUE(store->Flush());
    }
    store->SetInt("TermsOfService", 1);
    store->SetInt("Tuto", 0);
    store->SetInt("LoadOld", 1);
    store->SetString("Option", "1_0_" + std::to_string(language) + "_812.5_1_2");
    store->SetString("User", "0_7_12");
}

/// Runs `sql` on `file` through a connection of its own.
inline void ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// Files in `folder` named "prefs.db.damaged-*" (without their -wal companions).
inline std::vector<std::filesystem::path> KeptAsideStores(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

/// Another program holding the write lock of a preference file until `Release`.
class StoreWriteLock {
public:
    /// Takes the lock of `file` at once.
    explicit StoreWriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    }
    ~StoreWriteLock() { Release(); }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;
    /// Ends the lock.
    void Release() {
        if (!db) return;
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }

private:
    sqlite3* db = nullptr;
};

} // namespace testing_support
