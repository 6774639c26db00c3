// The stored record texts: first start, parsing rules, clamping, tampered records, cloud merge, reset.
#include "game/player/UserData.h"
#include "engine/core/PrefStore.h"
#include "game/player/SystemLanguage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Runs the stored record texts through reading, clamping, merging, saving and resetting against an
// in-memory preference store. SetUp installs a fresh store and static hooks that append to the
// fixture's members, so a test sees both what was kept locally and what would have gone out. Some
// tests drive a whole UserData through LoadData, Save and Reset; the parsing tests put a text into
// the store and read it with a bare UserDataSet or OptionDataSet. The store instance and the hooks
// are global, so they are set before the records are built and released after them.
class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::MakeMemoryPrefStore();
        engine::PrefStore::SetInstance(store);
        // The language expected wherever a record gives none: "1_0" has no third piece and reads
        // 23.
        UserData::systemLanguage = 23;
        UserData::cloudSave = [this](const std::string& text) { cloudTexts.push_back(text); };
        UserData::loadFromGamesServiceCloud = [this] { ++cloudCopyRequests; };
        UserData::saveToGamesServiceCloud = [this](const std::string& text) { gamesServiceSaves.push_back(text); };
        // Cleared here because the import test leaves its own function in this static; a later
        // first start would otherwise take 9 hints and stage 44 from it.
        UserData::importLegacyFile = nullptr;
        OptionDataSet::onBGMChanged = [this](bool on) { bgmHeard.push_back(on); };
        OptionDataSet::onSFXChanged = nullptr;
        records = std::make_unique<UserData>();
    }
    void TearDown() override {
        // The records go first, while the store and the hooks they may use are still in place. The
        // hooks capture this fixture, so none of them may stay set once it is gone.
        records.reset();
        OptionDataSet::onBGMChanged = nullptr;
        UserData::cloudSave = nullptr;
        UserData::loadFromGamesServiceCloud = nullptr;
        UserData::saveToGamesServiceCloud = nullptr;
        engine::PrefStore::SetInstance(nullptr);
    }
    std::shared_ptr<engine::PrefStore> store;
    std::unique_ptr<UserData> records;
    std::vector<std::string> cloudTexts;
    std::vector<std::string> gamesServiceSaves;
    std::vector<bool> bgmHeard;
    int cloudCopyRequests = 0;
};

TEST_F(UserDataTest, FirstStartWritesTheRecordsAndAsksOnceForTheOldCloudCopy) {
    records->LoadData();
    EXPECT_EQ(UserData::Data().hintCount, 5);
    EXPECT_EQ(UserData::Data().clearStage(), 0);
    EXPECT_TRUE(UserData::Opiton().isBGMOn());
    EXPECT_TRUE(UserData::Opiton().isSFXOn());
    EXPECT_EQ(UserData::Opiton().language, 23);
    EXPECT_EQ(store->GetString("User"), "0_5_0");
    EXPECT_EQ(store->GetString("Option"), "1_1_23_0_0_0");
    // The fallback of -1 tells a missing key from the stored 0 expected here.
    EXPECT_EQ(store->GetInt("LoadOld", -1), 0);
    EXPECT_EQ(cloudCopyRequests, 1);
    EXPECT_TRUE(cloudTexts.empty()); // the start-up save is local only

    // A second start with records does not ask again.
    auto again = std::make_unique<UserData>();
    again->LoadData();
    EXPECT_EQ(cloudCopyRequests, 1);
}

// The hook fills the data and returns true, and the stored text then carries its values instead of
// the first-start "0_5_0".
TEST_F(UserDataTest, ImportedLegacyFileReplacesTheFirstStartValues) {
    UserData::importLegacyFile = [](UserDataSet& data, OptionDataSet&) {
        data.hintCount = 9;
        data.SetClearStage(44);
        return true;
    };
    records->LoadData();
    EXPECT_EQ(store->GetString("User"), "0_9_44");
}

struct UserCase {
    const char* stored;
    int reserved;
    int hints;
    int stage;
};

// Each piece is judged alone. Unreadable hints fall back to 5, while readable ones are clamped to
// 0..999: "0_1000_7" gives 999, but 99999999999 does not fit the field and gives 5. Progress is
// clamped to 0..300 and reads 0 when missing or unreadable.
TEST_F(UserDataTest, UserRecordParsing) {
    const UserCase cases[] = {
        {"0_3_12", 0, 3, 12},
        {"7_3_350", 7, 3, 300},       // above the last stage
        {"0_3_-4", 0, 3, 0},          // below zero
        {"0_3_12_99_x", 0, 3, 12},    // pieces beyond the record are ignored
        {"0_3", 0, 3, 0},             // too few pieces: missing progress
        {"", 0, 5, 0},                // empty text
        {"a_b_c", 0, 5, 0},           // words
        {"0_99999999999_5", 0, 5, 5}, // a number too large for the field
        {"0_2.5_7", 0, 5, 7},         // not an integer
        {"0__7", 0, 5, 7},            // empty piece
        {"0_-5_7", 0, 0, 7},          // a negative count reads as none
        {"0_-2147483648_7", 0, 0, 7},
        {"0_-1_7", 0, 0, 7},
        {"0_999_7", 0, 999, 7}, // three digits are the most
        {"0_1000_7", 0, 999, 7},
        {"0_2147483647_7", 0, 999, 7},
    };
    for (const auto& c : cases) {
        store->SetString("User", c.stored);
        // A new object for each case, so an expected default cannot be a value left by the case
        // before.
        UserDataSet data;
        data.GetUserData();
        EXPECT_EQ(data.reserved, c.reserved) << c.stored;
        EXPECT_EQ(data.hintCount, c.hints) << c.stored;
        EXPECT_EQ(data.clearStage(), c.stage) << c.stored;
    }
}

struct OptionCase {
    const char* stored;
    bool bgm;
    bool sfx;
    int language;
    double playTime;
    int level;
    int colorMode;
};

// Pieces run in the order of the OptionCase fields, and a bad one costs only itself:
// "1_1_word_x_y_z" keeps both switches and takes defaults for the other four. A difficulty outside
// the range goes to 0, not to the nearest end, so 7 does not become 2.
TEST_F(UserDataTest, OptionRecordParsing) {
    const OptionCase cases[] = {
        {"0_1_23_0_2_0", false, true, 23, 0, 2, 0},
        {"True_1_10_0_0_0", true, true, 10, 0, 0, 0}, // a word is unreadable: the default (on)
        {"_0_10_0_0_0", true, false, 10, 0, 0, 0},    // an empty piece takes its default, as a missing one
        {"1_1_10_12.5_1_3", true, true, 10, 12.5, 1, 3},
        {"1_1_10_0_7_0", true, true, 10, 0, 0, 0}, // difficulty out of range reads Easy
        {"1_1_10_0_-1_0", true, true, 10, 0, 0, 0},
        {"1_0", true, false, 23, 0, 0, 0}, // too few pieces: the rest as for no record
        {"", true, true, 23, 0, 0, 0},     // one empty piece: the defaults
        {"1_1_word_x_y_z", true, true, 23, 0, 0, 0},
        {"1_1_99_0_0_0", true, true, 99, 0, 0, 0}, // any language code is kept as it is
    };
    for (const auto& c : cases) {
        store->SetString("Option", c.stored);
        OptionDataSet option;
        option.GetOptionData();
        EXPECT_EQ(option.isBGMOn(), c.bgm) << c.stored;
        EXPECT_EQ(option.isSFXOn(), c.sfx) << c.stored;
        EXPECT_EQ(option.language, c.language) << c.stored;
        EXPECT_DOUBLE_EQ(option.totalPlayTime, c.playTime) << c.stored;
        EXPECT_EQ(option.gamelevel, c.level) << c.stored;
        EXPECT_EQ(option.colorMode, c.colorMode) << c.stored;
    }
}

// The text itself is compared, not the values, so the play time must be written in the same form:
// 12.5 without padding and 1e+20 with its exponent.
TEST_F(UserDataTest, OptionRecordWritesBackUnchanged) {
    for (const char* text : {"0_1_23_0_2_0", "1_0_10_12.5_1_2", "1_1_22_1e+20_0_1"}) {
        store->SetString("Option", text);
        OptionDataSet option;
        option.GetOptionData();
        option.SetOptionData();
        EXPECT_EQ(store->GetString("Option"), text);
    }
}

TEST_F(UserDataTest, SwitchesAreForwardedToTheSoundServiceBeforeStoring) {
    store->SetString("Option", "0_1_10_0_0_0");
    // Drops whatever was heard while SetUp built the records, leaving only the calls of the object
    // below.
    bgmHeard.clear();
    OptionDataSet option; // the new object says "on" first
    option.GetOptionData();
    // The first entry comes from construction, the second from the leading 0 of the record:
    // loading a record reaches the sound hook too.
    EXPECT_EQ(bgmHeard, (std::vector<bool>{true, false}));
}

TEST_F(UserDataTest, ProgressIsClampedOnEveryAssignment) {
    UserDataSet data;
    data.SetClearStage(301);
    EXPECT_EQ(data.clearStage(), 300);
    data.SetClearStage(-1);
    EXPECT_EQ(data.clearStage(), 0);
}

struct MergeCase {
    int localHints, localStage;
    const char* cloud;
    int hints, stage;
    bool saved;
};

// Unlike reading the local record, a merge is all or nothing: "0_x_50" is dropped whole, although
// its 50 is readable and above the local 12. A usable copy is merged value by value and then kept
// within limits, so 9 and 5 against "0_2_400" give 9 and 300.
TEST_F(UserDataTest, CloudMergeTakesTheLargerValuesAndNeverLowersThem) {
    const MergeCase cases[] = {
        {3, 12, "0_7_10", 7, 12, true},      {3, 20, "0_7_12", 7, 20, true},
        {9, 5, "0_2_400", 9, 300, true},     {3, 12, "0_7", 3, 12, false}, // too few pieces: ignored, nothing saved
        {3, 12, "0_x_50", 3, 12, false},                                   // not a number: ignored
        {3, 12, "0_5000_12", 999, 12, true},                               // a cloud count is clamped too
        {-4, 12, "0_-9_12", 0, 12, true},
    };
    for (const auto& c : cases) {
        // A plain field, unlike the progress behind SetClearStage, so the -4 case really starts
        // below zero. The larger of -4 and -9 is still negative, yet the merge must end at 0.
        UserData::Data().hintCount = c.localHints;
        UserData::Data().SetClearStage(c.localStage);
        // Differs from the leading 0 of the cloud texts, so a merge that copied their reserved
        // piece would show.
        UserData::Data().reserved = 4;
        // Removed so that HasKey below tells whether this merge wrote the record.
        store->DeleteKey("User");
        UserData::Data().LoadFireStore(c.cloud);
        EXPECT_EQ(UserData::Data().hintCount, c.hints) << c.cloud;
        EXPECT_EQ(UserData::Data().clearStage(), c.stage) << c.cloud;
        EXPECT_EQ(UserData::Data().reserved, 4) << c.cloud;
        EXPECT_EQ(store->HasKey("User"), c.saved) << c.cloud;
        if (c.saved) {
            EXPECT_EQ(store->GetString("User"), UserData::Data().ToText()) << c.cloud;
        }
    }
    EXPECT_TRUE(cloudTexts.empty()); // the merge saves locally only
}

TEST_F(UserDataTest, SaveWritesLocallyAndToTheCloudOnlyWhenAsked) {
    records->LoadData();
    UserData::Data().hintCount = 2;
    UserData::Save(false);
    EXPECT_TRUE(cloudTexts.empty());
    UserData::Save(true);
    // A single entry shows that only the second save went out, with the same text as the local
    // record.
    EXPECT_EQ(cloudTexts, (std::vector<std::string>{"0_2_0"}));
    EXPECT_EQ(store->GetString("User"), "0_2_0");
}

// Besides the language, the reserved field survives: 3 stays in front of "3_0_0". Hints drop to 0,
// not to the 5 of a first start, and the music switch and difficulty return to their defaults.
TEST_F(UserDataTest, ResetLeavesOnlyTheRecordsAndKeepsTheLanguage) {
    records->LoadData();
    UserData::Opiton().language = 30;
    UserData::Opiton().gamelevel = 2;
    UserData::Opiton().SetBGMOn(false);
    UserData::Data().hintCount = 4;
    UserData::Data().SetClearStage(77);
    UserData::Data().reserved = 3;
    for (const char* key : {"TermsOfService", "Login", "Tuto", "BGM", "Color", "N3_1"})
        store->SetInt(key, 1);
    UserData::Reset();
    auto all = store->All();
    std::vector<std::string> keys;
    for (auto& [key, value] : all)
        keys.push_back(key);
    // "Login" was 1: the cloud copy is still to be reset, and the mark of that survives the wipe.
    EXPECT_EQ(keys, (std::vector<std::string>{"CloudResetPending", "LoadOld", "Option", "User"}));
    // A first start leaves 0 here, a reset leaves 1.
    EXPECT_EQ(store->GetInt("LoadOld"), 1);
    EXPECT_EQ(store->GetString("User"), "3_0_0");
    EXPECT_EQ(store->GetString("Option"), "1_1_30_0_0_0");
    EXPECT_EQ(gamesServiceSaves, (std::vector<std::string>{""}));
    EXPECT_EQ(cloudTexts, (std::vector<std::string>{"3_0_0"}));
}

TEST_F(UserDataTest, ResetSendsItsCopyAsAReplacementWhenTheCloudOffersOne) {
    records->LoadData();
    UserData::Data().SetClearStage(50);
    std::vector<std::string> resets;
    UserData::cloudResetSave = [&](const std::string& text) { resets.push_back(text); };
    UserData::Reset();
    // SetUp and TearDown do not touch this hook, and it refers to a local vector, so it must be
    // cleared before the test ends.
    UserData::cloudResetSave = nullptr;
    EXPECT_EQ(resets, (std::vector<std::string>{"0_0_0"}));
    EXPECT_TRUE(cloudTexts.empty()); // not also as an ordinary save that a pending merge could hold
}

// The mark is present afterwards if it was there before or if "Login" holds 0 or more. A stored -1
// counts the same as no key at all.
TEST_F(UserDataTest, ResetKeepsACloudResetPendingForAPlayerWhoSignedIn) {
    struct Case {
        std::optional<int> login;
        bool pendingBefore;
        bool pendingAfter;
    };
    const Case cases[] = {
        {std::nullopt, false, false}, {-1, false, false}, {0, false, true}, {1, false, true},
        {std::nullopt, true, true},   {-1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Login " << (c.login ? std::to_string(*c.login) : "absent") << ", pending "
                                        << c.pendingBefore);
        // Wipes the mark left by the previous case, which would otherwise count as pending before
        // this one.
        store->DeleteAll();
        records->LoadData();
        if (c.login) store->SetInt("Login", *c.login);
        if (c.pendingBefore) store->SetInt(UserData::cloudResetPendingKey, 1);
        UserData::Reset();
        EXPECT_EQ(store->HasKey(UserData::cloudResetPendingKey), c.pendingAfter);
        EXPECT_FALSE(store->HasKey("Login"));
    }
}

// A language outside the table, such as "xx", gets the common code 43.
TEST(SystemLanguageTest, DesktopLocalesMapToTheCodeTable) {
    const std::pair<const char*, int> cases[] = {{"en", 10}, {"ko", 23}, {"ru", 30}, {"de", 15}, {"fr", 14},
                                                 {"es", 34}, {"ja", 22}, {"zh", 6},  {"xx", 43}, {"", 43}};
    for (auto& [iso, code] : cases)
        EXPECT_EQ(player::LanguageCodeFor(iso), code) << iso;
}
} // namespace
