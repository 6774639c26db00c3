// Damaged and odd preference files: every readable value survives, the damaged file is kept aside before
// anything is written, and rows without a usable key or value never stop the start.
#include "PrefFileFixture.h"

#include "platform/SqlitePrefStore.h"

#include <fstream>

namespace {
using preftest::PrefFileTest;
using testing_support::BoardMarker;
using testing_support::CorruptPageHolding;
using testing_support::WriteReturningPlayer;

TEST_F(PrefFileTest, ACorruptPageLosesOnlyItsRowsAndTheFileIsKeptAsideBeforeAnyWrite) {
    WriteReturningPlayer(file);
    CorruptPageHolding(file, BoardMarker(40));
    const std::string damagedBytes = testing_support::FileBytes(file);

    auto store = platform::SqlitePrefStore::Open(file, {"User", "Option", "LoadOld"});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->FoundDamaged());
    // The records written after the bad page are read: no new player at 0_5_0.
    EXPECT_EQ(store->GetString("User"), "0_7_12");
    EXPECT_EQ(store->GetString("Option"), "1_0_10_812.5_1_2");
    EXPECT_EQ(store->GetInt("LoadOld", 9), 1);
    EXPECT_EQ(store->GetString("N0_2"), BoardMarker(0));
    EXPECT_EQ(store->GetString("N199_2"), BoardMarker(199));
    EXPECT_FALSE(store->HasKey("N40_2"));

    auto aside = KeptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testing_support::FileBytes(aside[0]), damagedBytes);
    store->SetString("User", "0_6_13");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(testing_support::FileBytes(aside[0]), damagedBytes);

    // The new file is sound and holds what was read plus the later write.
    EXPECT_TRUE(IntegrityOk(file));
    auto reopened = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->FoundDamaged());
    EXPECT_EQ(reopened->GetString("User"), "0_6_13");
    EXPECT_EQ(reopened->GetString("Option"), "1_0_10_812.5_1_2");
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(PrefFileTest, AnUnreadableRecordIsNotInventedAndTheKeptFileStillHoldsIt) {
    WriteReturningPlayer(file);
    CorruptPageHolding(file, "0_7_12");
    auto store = platform::SqlitePrefStore::Open(file, {"User", "Option"});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->FoundDamaged());
    EXPECT_FALSE(store->HasKey("User")); // unreadable everywhere: the game may write a new record
    EXPECT_EQ(KeptAside().size(), 1u);   // and the damaged file stays as it was found
}

TEST_F(PrefFileTest, AFileThatIsNoDatabaseIsKeptAsideAndReplacedByAnEmptyStore) {
    std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
    auto store = platform::SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->FoundDamaged());
    EXPECT_TRUE(store->All().empty());
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(testing_support::FileBytes(KeptAside()[0]), std::string(8192, 'x'));
    store->SetString("User", "0_5_0");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(platform::SqlitePrefStore::Open(file)->GetString("User"), "0_5_0");
}

// Damage SQLite's quick check does not see: the key index has lost a row's key. Writes through that index would
// add a second row for the key; the store finds it at start, keeps the file aside and writes a sound one.
TEST_F(PrefFileTest, AKeyIndexThatLostARowIsFoundAndNoKeyIsStoredTwice) {
    Exec("PRAGMA journal_mode=DELETE;"
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);"
         "INSERT INTO prefs VALUES ('LoadOld', 1, NULL), ('Option', NULL, '1_1_10_0_0_0'), ('User', NULL, '0_7_12');");
    // Page 3 is the key index: its copy of "User" becomes "Usex" (the table's row keeps "User").
    std::string bytes = testing_support::FileBytes(file);
    const size_t at = bytes.find("User", 2 * 4096);
    ASSERT_TRUE(at != std::string::npos && at < 3 * 4096);
    bytes[at + 3] = 'x';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    auto check = [&](const char* pragma) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
        std::string first = sqlite3_step(statement) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                : "";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return first;
    };
    ASSERT_EQ(check("PRAGMA quick_check;"), "ok"); // the damage this case is about

    auto store = platform::SqlitePrefStore::Open(file, {"User", "Option", "LoadOld"});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->FoundDamaged());
    EXPECT_EQ(store->GetString("User"), "0_7_12");
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_0_0");
    EXPECT_EQ(KeptAside().size(), 1u);
    store->SetString("User", "0_7_13");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(check("SELECT count(*) FROM prefs WHERE key = 'User';"), "1");
    EXPECT_EQ(check("PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(platform::SqlitePrefStore::Open(file)->GetString("User"), "0_7_13");
}

// Found by fuzzing: the last row sits at the largest rowid and its value cannot be read, so every skip past the
// unreadable stretch lands on it again; the skips grew until the next rowid overflowed.
TEST_F(PrefFileTest, AnUnreadableRowAtTheLargestRowidEndsTheScanWithoutOverflowing) {
    Exec("PRAGMA journal_mode=DELETE;"
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, tvalue TEXT);"
         "INSERT INTO prefs (rowid, key, ivalue, tvalue) VALUES (1, 'User', NULL, '0_7_12');"
         "INSERT INTO prefs (rowid, key, ivalue, tvalue) VALUES (9223372036854775807, 'N0_0', NULL, "
         "printf('%.*c', 20000, 'x'));");
    // The value runs on over overflow pages (4 bytes of next-page number, then the text): the first one's link
    // is made to point past the end of the file.
    std::string bytes = testing_support::FileBytes(file);
    const std::string run(4092, 'x');
    bool linkBroken = false;
    for (size_t page = 4096; page + 4096 <= bytes.size() && !linkBroken; page += 4096) {
        if (bytes.compare(page + 4, run.size(), run) != 0) continue;
        bytes.replace(page, 4, "\x7f\xff\xff\xff");
        linkBroken = true;
    }
    ASSERT_TRUE(linkBroken);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    auto store = platform::SqlitePrefStore::Open(file, {"User", "N0_0"});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->FoundDamaged());
    EXPECT_EQ(store->GetString("User"), "0_7_12");
    EXPECT_FALSE(store->HasKey("N0_0"));
}

// Rows of a table made without NOT NULL or with other column kinds, as damage or another tool leaves them.
struct OddRow {
    const char* name;
    const char* insert;   // VALUES of (key, ivalue, tvalue)
    const char* key;      // key to look at
    const char* expected; // its text, or nullptr when it must not be read
    bool keptAside;       // whether the file counts as damaged
};

class OddRowsTest : public PrefFileTest, public ::testing::WithParamInterface<OddRow> {};

TEST_P(OddRowsTest, IsReadOrSkippedWithoutStoppingTheStart) {
    const OddRow& row = GetParam();
    Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, ivalue INTEGER, tvalue TEXT);"
         "INSERT INTO prefs VALUES ('Option', NULL, '1_1_10_0_0_0');" +
         std::string("INSERT INTO prefs VALUES ") + row.insert + ";" +
         "INSERT INTO prefs VALUES ('LoadOld', 1, NULL);");
    auto store = platform::SqlitePrefStore::Open(file, {"User", "Option", "LoadOld"});
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_0_0");
    EXPECT_EQ(store->GetInt("LoadOld", 9), 1);
    if (row.expected)
        EXPECT_EQ(store->GetString(row.key, "missing"), row.expected);
    else
        EXPECT_FALSE(store->HasKey(row.key));
    EXPECT_EQ(store->FoundDamaged(), row.keptAside);
    EXPECT_EQ(KeptAside().size(), row.keptAside ? 1u : 0u);
    // A write of the game's defaults never lands on the only copy of an unreadable value.
    store->SetString("User", "0_5_0");
    ASSERT_TRUE(store->Flush());
    store.reset();
    if (row.keptAside) {
        EXPECT_NE(testing_support::FileBytes(KeptAside()[0]).find('\xfe'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OddRowsTest,
    ::testing::Values(OddRow{"NullKey", "(NULL, NULL, '0_7_12')", "User", nullptr, false},
                      OddRow{"NullKeyNullValues", "(NULL, NULL, NULL)", "User", nullptr, false},
                      OddRow{"UserAsUtf8Blob", "('User', NULL, CAST('0_7_12' AS BLOB))", "User", "0_7_12", false},
                      OddRow{"UserAsBadBlob", "('User', NULL, x'30fe5f37')", "User", nullptr, true},
                      OddRow{"KeyAsUtf8Blob", "(CAST('User' AS BLOB), NULL, '0_7_12')", "User", "0_7_12", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
