// Seeding the preference store file.
#include "SeedPrefs.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

namespace screens::test {

void SeedPrefs(const std::filesystem::path& dataDir, const std::vector<Pref>& prefs) {
    std::filesystem::create_directories(dataDir / "ads");
    // The ads service asked its question before: its dialog does not cover the screens under test.
    std::ofstream(dataDir / "ads" / "consent.txt") << "agree\n";
    sqlite3* db = nullptr;
    if (sqlite3_open((dataDir / "prefs.db").c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open prefs");
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, ivalue, tvalue) VALUES (?1, ?2, ?3);", -1, &upsert,
                       nullptr);
    for (const auto& pref : prefs) {
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, pref.key.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* number = std::get_if<int>(&pref.value)) {
            sqlite3_bind_int64(upsert, 2, *number);
            sqlite3_bind_null(upsert, 3);
        } else {
            sqlite3_bind_null(upsert, 2);
            sqlite3_bind_text(upsert, 3, std::get<std::string>(pref.value).c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

} // namespace screens::test
