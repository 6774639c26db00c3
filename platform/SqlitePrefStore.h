// The preference store in an SQLite file: WAL journal, every write its own committed transaction.
#pragma once

#include "engine/core/PrefStore.h"

#include <filesystem>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Keeps a copy of all values in memory for reads; writes go to the file at once.
class SqlitePrefStore final : public engine::PrefStore {
public:
    /// Opens (creating when missing) the store at `file`; nullptr with a logged reason on failure.
    static std::shared_ptr<SqlitePrefStore> Open(const std::filesystem::path& file);
    ~SqlitePrefStore() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override;

private:
    explicit SqlitePrefStore(sqlite3* db) : db(db) {}
    bool Prepare();
    void Load();
    void Write(std::string_view key, const engine::PrefValue& value);

    sqlite3* db;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::map<std::string, engine::PrefValue, std::less<>> values;
};

} // namespace platform
