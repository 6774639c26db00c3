// The preference store in an SQLite file: reads from memory, writes queued to one writer thread that
// commits each batch as one transaction (WAL journal).
#pragma once

#include "engine/core/PrefStore.h"
#include "platform/PrefChanges.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class PrefWriter;

/// Keeps every value in memory: reads never touch the file and always see the latest write.
class SqlitePrefStore final : public engine::PrefStore {
public:
    /// Opens (creating when missing) the store at `file`; nullptr with a logged reason on failure, and
    /// `problem` (when given) says why. A file in a read-only folder is read without writing (`ReadOnly`). A damaged
    /// file is kept aside next to it
    /// ("prefs.db.damaged-YYYYMMDD-HHMMSS") and replaced by a clean file with everything that could be read;
    /// `knownKeys` are looked up one by one in a damaged file.
    static std::shared_ptr<SqlitePrefStore> Open(const std::filesystem::path& file,
                                                 const std::vector<std::string>& knownKeys = {},
                                                 engine::SaveProblem* problem = nullptr);
    ~SqlitePrefStore() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, engine::PrefValue>> All() const override;
    void BeginBatch() override;
    void EndBatch() override;
    bool Flush(int timeoutMs = 5000) override;
    engine::SaveProblem CurrentSaveProblem() const override;
    bool FoundDamaged() const override { return damaged; }
    int Recreations() const override { return recreations; }
    /// Whether the read-only fallback was used: the records were read, and nothing of this run is saved.
    bool ReadOnly() const { return !writer; }
    /// Whether the file was found deleted at a write (with its folder, perhaps): `Recreate` makes it again.
    bool FileLost() const;
    /// Makes the file again at its place (its folder must exist) and writes the whole state into it; false
    /// (logged) when it cannot be made.
    bool Recreate();
    /// Where the damaged file was kept (empty when the file was sound).
    const std::filesystem::path& KeptAside() const { return keptAside; }

private:
    SqlitePrefStore() = default;
    /// Hands the changes made so far to the writer unless a batch is open.
    void Submit();

    /// The store of a file that can be read but not written (a read-only folder): no writer.
    static std::shared_ptr<SqlitePrefStore> OpenReadOnly(const std::filesystem::path& file,
                                                         const std::vector<std::string>& knownKeys,
                                                         engine::SaveProblem* problem);

    std::filesystem::path file;
    std::unique_ptr<PrefWriter> writer;
    int recreations = 0;
    std::map<std::string, engine::PrefValue, std::less<>> values;
    PrefChanges unsent;
    int batchDepth = 0;
    bool damaged = false;
    std::filesystem::path keptAside;
};

} // namespace platform
