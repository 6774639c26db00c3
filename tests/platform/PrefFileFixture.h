// A temporary data folder with a prefs.db, and raw SQLite access to build damaged or odd files in it.
#pragma once

#include "PrefFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace preftest {

using testing_support::FileBytes;

class PrefFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("prefs-file-test-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        file = folder / "prefs.db";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Runs `sql` on the file through a connection of its own.
    void Exec(const std::string& sql) { testing_support::ExecSql(file, sql); }

    /// Files kept aside as damaged in the folder.
    std::vector<std::filesystem::path> KeptAside() const { return testing_support::KeptAsideStores(folder); }

    /// Whether SQLite's integrity check of `path` passes.
    static bool IntegrityOk(const std::filesystem::path& path) {
        sqlite3* db = nullptr;
        sqlite3_stmt* check = nullptr;
        bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK &&
                  sqlite3_step(check) == SQLITE_ROW &&
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        sqlite3_close(db);
        return ok;
    }

    std::filesystem::path folder, file;
};

} // namespace preftest
