// The legacy import: a real enciphered file in a temporary data folder, the field mapping and damaged files.
#include "game/player/LegacyImport.h"

#include "TempFolder.h"
#include "engine/core/PrefStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using player::LegacyFailure;

namespace {

// The progress record as the records library shapes it.
struct FakeUserData {
    // The mapping test expects this and the hint count to still be 0 after an import, so a field
    // written by mistake shows up.
    int reserved = 0;
    int hintCount = 0;
    int clearStage() const { return stage; }
    // The clamp belongs to the record, so a file naming stage 400 ends at 300 here even if the
    // import passes the number on unchanged.
    void SetClearStage(int value) { stage = std::clamp(value, 0, 300); }
    int stage = 0;
};

// The options record as the records library shapes it; counts the setter calls the sound service would hear.
struct FakeOptionData {
    bool isBGMOn() const { return bgm; }
    void SetBGMOn(bool value) {
        bgm = value;
        // Counting matters because a setter call with the value already held leaves no other
        // trace. The mapping test expects exactly one call per import.
        ++bgmSets;
    }
    bool isSFXOn() const { return sfx; }
    void SetSFXOn(bool value) {
        sfx = value;
        ++sfxSets;
    }
    int language = 0;
    double totalPlayTime = 0;
    int gamelevel = 0;
    int colorMode = 0;
    // Both switches start on, so a case that expects false proves the value came from the file,
    // while a case that expects true needs the counters below to prove the setter ran.
    bool bgm = true;
    bool sfx = true;
    int bgmSets = 0;
    int sfxSets = 0;
};

// The same key enciphers the test data and reads it back. The damaged-file test also searches the
// failure text for it.
const std::string key(Encryption::defaultKey);

// Both arguments are pasted in without escaping or checking, so a caller can leave out attributes,
// add unknown ones or pass broken elements.
std::string Document(const std::string& rootAttributes, const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<stage_datas " + rootAttributes + ">" + entries +
           "</stage_datas>";
}

// The number and the flag are strings so that cases can write values that are not valid, such as
// "3a", an empty number or "yes".
std::string Entry(const std::string& number, const std::string& clear) {
    return "<stage_data><stageNum>" + number + "</stageNum><clear>" + clear + "</clear></stage_data>";
}

// The smallest set of attributes that the import accepts. It has no level, so cases built on it
// alone expect the game level to stay at 0.
const std::string standardRoot = "music=\"true\" sound=\"true\" total_play_time=\"10\"";

// Binary mode keeps line ends as they are, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty string, the same as an empty file, so the damaged-file test also
// compares folder listings.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& content) {
    // The file lives one folder below the temporary one, and an output stream does not create
    // missing folders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << content;
}

// Gives folders as well as files, with paths relative to the start, so "User" and the file below
// it are two entries. Sorting is needed because directory iteration has no fixed order, and two
// listings are compared for equality.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Encipher(const std::string& plain) {
    auto result = Encryption(key).EncryptData(plain);
    // An EXPECT is used because ASSERT can only return from a void function. After a failure the
    // text is still returned, and the test carries on with the failure recorded.
    EXPECT_TRUE(result.Ok());
    return result.text;
}

} // namespace

TEST(LegacyImport, FilePathIsUnderTheDataFolder) {
    EXPECT_EQ(player::LegacyFilePath("/data/game"), std::filesystem::path("/data/game/User/user_data.xml"));
}

TEST(LegacyImport, FileMappingTable) {
    // startStage is the progress on the device before the import. The fields after it are the
    // values expected once the file has been applied.
    struct Case {
        std::string name;
        std::string document;
        int startStage;
        int stage;
        bool music;
        bool sound;
        int level;
        double playTime;
    };
    // The stage result is the highest number marked cleared, not a count: 1, 2 and 5 cleared with
    // 3 open gives 5. It is then weighed against the device, so 5 against a start of 12 stays 12.
    // A level outside 0 to 2 is dropped while the rest is kept, unlike a level that is not a
    // number, which fails the whole file. Spaces around values and the case of the boolean words
    // do not matter.
    const std::vector<Case> cases = {
        {"highest cleared number, gaps count",
         Document(standardRoot, Entry("1", "True") + Entry("2", "True") + Entry("3", "False") + Entry("5", "true")), 0,
         5, true, true, 0, 10},
        {"nothing cleared keeps the counter", Document(standardRoot, Entry("4", "False") + Entry("9", "FALSE")), 0, 0,
         true, true, 0, 10},
        {"no entries at all", Document(standardRoot, ""), 0, 0, true, true, 0, 10},
        {"stage above 300 clamps", Document(standardRoot, Entry("400", "True")), 0, 300, true, true, 0, 10},
        {"negative stage number counts as nothing", Document(standardRoot, Entry("-3", "True")), 0, 0, true, true, 0,
         10},
        {"device already further", Document(standardRoot, Entry("5", "True")), 12, 12, true, true, 0, 10},
        {"sound words in any case", Document("music=\"FALSE\" sound=\" True \" total_play_time=\"0\"", ""), 0, 0, false,
         true, 0, 0},
        {"music on, effects off", Document("music=\"tRuE\" sound=\"false\" total_play_time=\"1\"", ""), 0, 0, true,
         false, 0, 1},
        {"level 2 is taken", Document(standardRoot + " level=\"2\"", Entry("3", "True")), 0, 3, true, true, 2, 10},
        {"level 0 is taken", Document(standardRoot + " level=\" 0 \"", ""), 0, 0, true, true, 0, 10},
        {"level 3 is ignored, progress kept", Document(standardRoot + " level=\"3\"", Entry("8", "True")), 0, 8, true,
         true, 0, 10},
        {"level -1 is ignored", Document(standardRoot + " level=\"-1\"", Entry("8", "True")), 0, 8, true, true, 0, 10},
        {"fractional play time", Document("music=\"true\" sound=\"true\" total_play_time=\" 5321.25 \"", ""), 0, 0,
         true, true, 0, 5321.25},
        {"exponent play time", Document("music=\"true\" sound=\"true\" total_play_time=\"1.5e3\"", ""), 0, 0, true,
         true, 0, 1500},
        {"other attributes and elements ignored",
         Document(standardRoot + " version=\"9\"",
                  "<note>x</note><stage_data><stageNum>6</stageNum><clear>True</clear><score>1</score></stage_data>"),
         0, 6, true, true, 0, 10},
        {"writer's utf-16 declaration is ignored",
         "<?xml version=\"1.0\" encoding=\"utf-16\"?><stage_datas " + standardRoot + ">" + Entry("2", "True") +
             "</stage_datas>",
         0, 2, true, true, 0, 10},
        {"byte order mark before the document", "\xEF\xBB\xBF" + Document(standardRoot, Entry("2", "True")), 0, 2, true,
         true, 0, 10},
        {"non-ASCII text elsewhere", Document(standardRoot + " name=\"달빛\"", Entry("7", "True")), 0, 7, true, true, 0,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        WriteBytes(player::LegacyFilePath(folder.Path()), Encipher(c.document));
        auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
        // Stops the whole test, not just this case, because the mapping checks below mean nothing
        // without parsed data.
        ASSERT_TRUE(result.Ok()) << result.Describe();

        FakeUserData data;
        data.SetClearStage(c.startStage);
        FakeOptionData option;
        // A value other than the default, so that a colour mode reset to 0 by the import would be
        // noticed.
        option.colorMode = 2;
        // The language is handed in by the caller and does not come from the file, so each case
        // expects 23 whatever its document says.
        player::ApplyLegacyFile(result.data, data, option, 23);
        EXPECT_EQ(data.clearStage(), c.stage);
        EXPECT_EQ(option.isBGMOn(), c.music);
        EXPECT_EQ(option.isSFXOn(), c.sound);
        // One call for each switch even where the file agrees with the default, so the sound side
        // is told the imported state once and not repeatedly.
        EXPECT_EQ(option.bgmSets, 1);
        EXPECT_EQ(option.sfxSets, 1);
        EXPECT_EQ(option.gamelevel, c.level);
        EXPECT_DOUBLE_EQ(option.totalPlayTime, c.playTime);
        EXPECT_EQ(option.language, 23);
        EXPECT_EQ(option.colorMode, 2);
        EXPECT_EQ(data.hintCount, 0);
        EXPECT_EQ(data.reserved, 0);
    }
}

TEST(LegacyImport, ReadsAFileEncipheredByTheOpensslCommandLine) {
    // The path is a macro from the build. This test checks against text that the Encryption class
    // did not produce; a round trip through that class alone would not notice an error made the
    // same way in both directions.
    std::ifstream vectors(CIPHER_VECTOR_FILE);
    ASSERT_TRUE(vectors) << "missing " << CIPHER_VECTOR_FILE << ": run through ctest";
    std::string name, cipherText;
    // The vectors are pairs of name and cipher text separated by white space. If the wanted name
    // is absent, the loop runs to the end of the file and leaves another name behind, which the
    // next check catches.
    while (vectors >> name >> cipherText)
        if (name == "legacy_document.xml") break;
    ASSERT_EQ(name, "legacy_document.xml");
    testing_support::TempFolder folder;
    WriteBytes(player::LegacyFilePath(folder.Path()), cipherText);
    auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_FALSE(result.data.music);
    EXPECT_TRUE(result.data.sound);
    EXPECT_EQ(result.data.level, 1);
    EXPECT_DOUBLE_EQ(result.data.totalPlayTime, 5321.25);
    EXPECT_EQ(result.data.highestClearedStage, 4);
}

TEST(LegacyImport, ByteOrderMarkBeforeTheCipherTextIsSkipped) {
    testing_support::TempFolder folder;
    // The mark stands outside the cipher text here. The mapping table has the other case, where it
    // is part of the enciphered document and only appears after deciphering.
    WriteBytes(player::LegacyFilePath(folder.Path()),
               "\xEF\xBB\xBF" + Encipher(Document(standardRoot, Entry("9", "True"))));
    auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_EQ(result.data.highestClearedStage, 9);
}

TEST(LegacyImport, NoFileIsReportedApart) {
    testing_support::TempFolder folder;
    auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
    // A missing file has its own result so that it can be told from a damaged one. The empty
    // listing shows that looking for the file does not create its parent folder either.
    EXPECT_EQ(result.failure, LegacyFailure::NoFile);
    EXPECT_TRUE(Listing(folder.Path()).empty());
}

TEST(LegacyImport, DamagedFilesFailAndStayUntouched) {
    const std::string good = Encipher(Document(standardRoot, Entry("3", "True")));
    struct Case {
        std::string name;
        std::string content;
        LegacyFailure expected;
    };
    // The expected failures follow the stages of reading: deciphering, XML, root name, attributes
    // and elements, then values. Cutting the document at 70 characters leaves 39 for the
    // declaration line, 13 for the root's opening and 18 of attributes, so the text ends right
    // after the word "sound", inside the start tag. The number 99999999999 does not fit a 32-bit
    // int. In the last case an entry with an empty number fails the file although the entry before
    // it was good.
    const std::vector<Case> cases = {
        {"empty file", "", LegacyFailure::Decipher},
        {"truncated cipher text", good.substr(0, good.size() - 5), LegacyFailure::Decipher},
        {"last block cut off", Encipher(Document(standardRoot, "")).substr(0, 64), LegacyFailure::Decipher},
        {"wrong key", Encryption("12345678901234567890123456789012").EncryptData(Document(standardRoot, "")).text,
         LegacyFailure::Decipher},
        {"plain XML, not enciphered", Document(standardRoot, ""), LegacyFailure::Decipher},
        {"not XML", Encipher("hello, world"), LegacyFailure::NotXml},
        {"truncated XML", Encipher(Document(standardRoot, Entry("3", "True")).substr(0, 70)), LegacyFailure::NotXml},
        {"unclosed entry", Encipher("<stage_datas " + standardRoot + "><stage_data><stageNum>1</stageNum>"),
         LegacyFailure::NotXml},
        {"other root", Encipher("<user_data music=\"true\" sound=\"true\" total_play_time=\"1\"/>"),
         LegacyFailure::NoRoot},
        {"no music", Encipher(Document("sound=\"true\" total_play_time=\"1\"", "")), LegacyFailure::MissingAttribute},
        {"no sound", Encipher(Document("music=\"true\" total_play_time=\"1\"", "")), LegacyFailure::MissingAttribute},
        {"no play time", Encipher(Document("music=\"true\" sound=\"true\"", "")), LegacyFailure::MissingAttribute},
        {"entry without stageNum", Encipher(Document(standardRoot, "<stage_data><clear>True</clear></stage_data>")),
         LegacyFailure::MissingElement},
        {"entry without clear", Encipher(Document(standardRoot, "<stage_data><stageNum>2</stageNum></stage_data>")),
         LegacyFailure::MissingElement},
        {"music as a digit", Encipher(Document("music=\"1\" sound=\"true\" total_play_time=\"1\"", "")),
         LegacyFailure::BadValue},
        {"play time not a number", Encipher(Document("music=\"true\" sound=\"true\" total_play_time=\"abc\"", "")),
         LegacyFailure::BadValue},
        {"play time not finite", Encipher(Document("music=\"true\" sound=\"true\" total_play_time=\"inf\"", "")),
         LegacyFailure::BadValue},
        {"level not a number", Encipher(Document(standardRoot + " level=\"two\"", "")), LegacyFailure::BadValue},
        {"stage number not a number", Encipher(Document(standardRoot, Entry("3a", "True"))), LegacyFailure::BadValue},
        {"stage number overflows", Encipher(Document(standardRoot, Entry("99999999999", "True"))),
         LegacyFailure::BadValue},
        {"clear not a boolean word", Encipher(Document(standardRoot, Entry("3", "yes"))), LegacyFailure::BadValue},
        {"bad value after good entries", Encipher(Document(standardRoot, Entry("3", "True") + Entry("", "True"))),
         LegacyFailure::BadValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        std::filesystem::path file = player::LegacyFilePath(folder.Path());
        WriteBytes(file, c.content);
        // Taken after the write and before the read, so a rewrite with identical bytes can still
        // be seen by its time.
        auto before = std::filesystem::last_write_time(file);
        std::vector<std::string> listing = Listing(folder.Path());

        auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.failure, c.expected) << result.Describe();
        EXPECT_FALSE(result.Describe().empty());
        // The description may end up in a log or message, so it must not contain the key.
        EXPECT_EQ(result.Describe().find(key), std::string::npos);

        // Content, time and listing together show that a failed read neither changes the file nor
        // renames it, and leaves no backup beside it.
        EXPECT_EQ(ReadBytes(file), c.content);
        EXPECT_EQ(std::filesystem::last_write_time(file), before);
        EXPECT_EQ(Listing(folder.Path()), listing);
    }
}

TEST(LegacyImport, FolderInPlaceOfTheFileIsUnreadable) {
    testing_support::TempFolder folder;
    // Creates a folder with the very name of the file. The path then exists but has no bytes to
    // read, which must be told apart from a missing file.
    std::filesystem::create_directories(player::LegacyFilePath(folder.Path()));
    auto result = player::ReadLegacyFile(Encryption(key), folder.Path());
    EXPECT_EQ(result.failure, LegacyFailure::Unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(player::LegacyFilePath(folder.Path())));
}

TEST(LegacyImport, CloudTextTakesOnlyTheStageCount) {
    // The sound switches, level and play time all differ from their defaults, but the stage count
    // is the only value this test lets through.
    const std::string cloud =
        Encipher(Document("music=\"false\" sound=\"false\" level=\"2\" total_play_time=\"99\"", Entry("40", "True")));
    struct Case {
        std::string name;
        int deviceStage;
        int expected;
    };
    const std::vector<Case> cases = {
        {"saved game ahead of the device", 10, 40},
        {"saved game behind the device", 55, 55},
        {"equal", 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = player::ParseLegacyText(Encryption(key), cloud);
        ASSERT_TRUE(result.Ok()) << result.Describe();
        FakeUserData data;
        data.SetClearStage(c.deviceStage);
        data.hintCount = 3;
        // No options record is passed, so the sound, level and play time in the text have nowhere
        // to go. The larger stage wins: 40 against 10 gives 40, and 40 against 55 leaves 55.
        player::ApplyLegacyStages(result.data, data);
        EXPECT_EQ(data.clearStage(), c.expected);
        EXPECT_EQ(data.hintCount, 3);
    }
}

TEST(LegacyImport, CloudTextOfFourCharactersOrFewerIsNotData) {
    struct Case {
        std::string text;
        bool expected;
    };
    // The limit counts characters, not bytes: four Hangul syllables take 12 bytes in UTF-8 and are
    // still refused, and a fifth is accepted. Passing says nothing about the content, since
    // "abcde" is accepted here but fails to parse in the next test.
    const std::vector<Case> cases = {
        {"", false}, {"abcd", false}, {"    ", false}, {"abcde", true}, {"한글한글", false}, {"한글한글한", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(player::IsLegacyCloudText(c.text), c.expected) << c.text;
}

TEST(LegacyImport, DamagedCloudTextFails) {
    // The first two are not cipher text. The last two decipher properly and fail later, one for a
    // root of another name and one for a tag that never closes. Only the failure is checked, not
    // its kind.
    const std::vector<std::string> cases = {"abcde", "not base64 at all", Encipher("<x/>"), Encipher("<stage_datas")};
    for (const std::string& text : cases) {
        auto result = player::ParseLegacyText(Encryption(key), text);
        EXPECT_FALSE(result.Ok()) << text;
    }
}

namespace {

// The player records over an in-memory preference store, with the cloud save recorded.
struct RecordsFixture {
    // The fixture keeps its own pointer to the store so that tests can look at what was written.
    std::shared_ptr<engine::PrefStore> store = engine::MakeMemoryPrefStore();
    std::vector<std::string> cloudSaves;
    std::unique_ptr<UserData> records;

    RecordsFixture() {
        // The store and the callback are installed before the records are built, so whatever the
        // constructor reads or saves goes to them. The callback holds a pointer to this fixture,
        // so the fixture must stay where it was built.
        engine::PrefStore::SetInstance(store);
        UserData::cloudSave = [this](const std::string& text) { cloudSaves.push_back(text); };
        records = std::make_unique<UserData>();
    }
    ~RecordsFixture() {
        // The records go first, while the callback can still reach the list of saves. The callback
        // is then cleared, because it is static and would otherwise keep pointing at a destroyed
        // fixture.
        records.reset();
        UserData::cloudSave = nullptr;
    }
};

} // namespace

TEST(LegacyImport, LoadOldDataTakesTheFileOverIntoTheRecords) {
    RecordsFixture f;
    testing_support::TempFolder folder;
    WriteBytes(player::LegacyFilePath(folder.Path()),
               Encipher(Document("music=\"false\" sound=\"true\" level=\"2\" total_play_time=\"77.5\"",
                                 Entry("1", "True") + Entry("2", "True") + Entry("3", "False") + Entry("5", "true"))));
    UserDataSet data;
    OptionDataSet option;
    // The result goes into the two records passed in. Storing them is left to the caller, which
    // the check for an empty store at the end confirms.
    EXPECT_TRUE(player::LoadOldData(Encryption(key), folder.Path(), 23, data, option));
    EXPECT_EQ(data.clearStage(), 5);
    EXPECT_EQ(data.hintCount, 0);
    EXPECT_FALSE(option.isBGMOn());
    EXPECT_TRUE(option.isSFXOn());
    EXPECT_EQ(option.language, 23);
    EXPECT_EQ(option.gamelevel, 2);
    EXPECT_DOUBLE_EQ(option.totalPlayTime, 77.5);
    EXPECT_TRUE(f.store->All().empty()) << "the file import writes nothing itself";
}

TEST(LegacyImport, LoadOldDataWithoutAUsableFileChangesNothing) {
    RecordsFixture f;
    // An absent value means that no file is written at all, which differs from a file with empty
    // content.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"no file", std::nullopt},
        {"wrong key", Encryption("12345678901234567890123456789012").EncryptData(Document(standardRoot, "")).text},
        {"not XML", Encipher("plain words")},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        testing_support::TempFolder folder;
        if (content) WriteBytes(player::LegacyFilePath(folder.Path()), *content);
        UserDataSet data;
        // The hint count and the language start at values other than their defaults, so a reset to
        // defaults is noticed as well as a partly applied import. A language of 23 would mean the
        // argument was applied despite the failure.
        data.hintCount = 4;
        OptionDataSet option;
        option.language = 15;
        EXPECT_FALSE(player::LoadOldData(Encryption(key), folder.Path(), 23, data, option));
        EXPECT_EQ(data.hintCount, 4);
        EXPECT_EQ(data.clearStage(), 0);
        EXPECT_EQ(option.language, 15);
        EXPECT_TRUE(option.isBGMOn());
        if (content) {
            EXPECT_EQ(ReadBytes(player::LegacyFilePath(folder.Path())), *content);
        }
    }
}

TEST(LegacyImport, LoadCloudOldDataTable) {
    // The imported flag is the expected return value and also decides what must be found in the
    // store and in the cloud saves.
    struct Case {
        std::string name;
        std::string text;
        int deviceStage;
        bool imported;
        int stage;
    };
    const std::string ahead = Encipher(Document(standardRoot, Entry("30", "True")));
    const std::vector<Case> cases = {
        {"four characters are ignored", "abcd", 3, false, 3},
        {"blank saved game", "", 3, false, 3},
        {"saved game ahead", ahead, 3, true, 30},
        {"saved game behind still marks the import", ahead, 45, true, 45},
        {"damaged saved game", "abcdefgh", 3, false, 3},
        {"saved game that is not XML", Encipher("no xml here"), 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsFixture f;
        // Set to 0 beforehand so that a refused import can be seen to leave the mark alone: the
        // later read falls back to -1 if the key is gone.
        f.store->SetInt("LoadOld", 0);
        UserData::Data().SetClearStage(c.deviceStage);
        UserData::Data().hintCount = 2;
        EXPECT_EQ(player::LoadCloudOldData(Encryption(key), c.text), c.imported);
        EXPECT_EQ(UserData::Data().clearStage(), c.stage);
        EXPECT_EQ(UserData::Data().hintCount, 2);
        // The mark depends on whether the text could be read, not on whether it improved anything.
        // With the device at 45 and the saved game at 30 the stage stays 45 and the mark still
        // becomes 1.
        EXPECT_EQ(f.store->GetInt("LoadOld", -1), c.imported ? 1 : 0);
        // The records are stored only after a successful import, so a refused text leaves no
        // "User" entry behind.
        EXPECT_EQ(f.store->HasKey("User"), c.imported);
        if (c.imported) {
            // The stored text joins its values with underscores, the hint count in the middle and
            // the stage last. A device at 3 with a saved game at 30 gives "0_2_30".
            EXPECT_EQ(f.store->GetString("User"), "0_2_" + std::to_string(c.stage));
            // Comparing the whole list checks both that the cloud received the same text as the
            // store and that it was sent exactly once.
            EXPECT_EQ(f.cloudSaves, std::vector<std::string>{"0_2_" + std::to_string(c.stage)});
        } else {
            EXPECT_TRUE(f.cloudSaves.empty());
        }
    }
}

namespace {

// A stage entry whose number sits inside `depth` nested elements.
std::string NestedEntry(int depth) {
    // A depth of 2 gives "<n><n>7</n></n>" inside the stage number, so the entry stays well formed
    // at any depth and depth is all that can be wrong with it.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return "<stage_data><stageNum>" + open + "7" + close + "</stageNum><clear>True</clear></stage_data>";
}

} // namespace

TEST(LegacyImport, DeepOrLargeDataIsRefusedWithoutCrashing) {
    // About 380 KB of cipher text nesting 41,000 elements: read recursively it overflowed the stack.
    const std::string deep = Encipher(Document(standardRoot, NestedEntry(41000)));
    // Keeps the deep case below the size limit. If it grew past that, it would be refused as too
    // large and the depth check would not be tested.
    ASSERT_LT(deep.size(), player::legacyMaxBytes);
    struct Case {
        std::string name;
        std::string text;
        LegacyFailure expected;
    };
    // Three elements surround the nested ones: the root, the entry and the stage number. Nesting
    // exactly the cap therefore goes three past it, and nesting four fewer ends one below it. The
    // last text is no valid cipher text either, so expecting TooLarge shows that size is checked
    // before deciphering.
    const std::vector<Case> cases = {
        {"nested 41,000 deep", deep, LegacyFailure::TooDeep},
        {"nested just past the cap", Encipher(Document(standardRoot, NestedEntry(player::legacyMaxDepth))),
         LegacyFailure::TooDeep},
        {"nested within the cap", Encipher(Document(standardRoot, NestedEntry(player::legacyMaxDepth - 4))),
         LegacyFailure::None},
        {"larger than 1 MB", std::string(player::legacyMaxBytes + 4, 'A'), LegacyFailure::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        WriteBytes(player::LegacyFilePath(folder.Path()), c.text);
        auto fromFile = player::ReadLegacyFile(Encryption(key), folder.Path());
        EXPECT_EQ(fromFile.failure, c.expected) << fromFile.Describe();
        auto fromSavedGame = player::ParseLegacyText(Encryption(key), c.text);
        EXPECT_EQ(fromSavedGame.failure, c.expected) << fromSavedGame.Describe();
        if (c.expected == LegacyFailure::None) {
            // The number is found through all the nested elements, so depth within the cap does
            // not hide a value.
            EXPECT_EQ(fromFile.data.highestClearedStage, 7);
            continue;
        }
        // Refused data is a start as if there were no file, and the saved game imports nothing.
        RecordsFixture f;
        // As in the saved game table, starting from 0 lets the check below tell an untouched mark
        // from a missing one.
        f.store->SetInt("LoadOld", 0);
        UserDataSet data;
        OptionDataSet option;
        EXPECT_FALSE(player::LoadOldData(Encryption(key), folder.Path(), 23, data, option));
        EXPECT_EQ(data.clearStage(), 0);
        EXPECT_FALSE(player::LoadCloudOldData(Encryption(key), c.text));
        EXPECT_EQ(f.store->GetInt("LoadOld", -1), 0);
        // The refused file stays on disk unchanged, even after being read twice.
        EXPECT_EQ(ReadBytes(player::LegacyFilePath(folder.Path())), c.text);
    }
}
