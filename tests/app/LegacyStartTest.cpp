// A first start over a data folder that holds the earlier format's enciphered file: the progress is taken
// over once, and a damaged file leaves a fresh start and the file untouched.
#include "DriverSession.h"
#include "game/player/Cipher.h"
#include "game/player/LegacyImport.h"
#include "services/social/SavedGameFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testing_support::DriverSession;
using testing_support::TempDir;

namespace {
// The tests put an enciphered document, a damaged one or a saved game into a fresh data folder,
// start the game up to the consent screen and compare the dumped preferences with what an import
// or a fresh start gives. Document builds two stages more than are cleared: Document(17) has 19
// entries, of which 18 and 19 are not cleared, so the import has to tell cleared stages from
// listed ones. The file must be in place before the session is constructed.
std::string Document(int clearedUpTo) {
    std::string entries;
    for (int stage = 1; stage <= clearedUpTo + 2; ++stage)
        entries += "<stage_data><stageNum>" + std::to_string(stage) + "</stageNum><clear>" +
                   (stage <= clearedUpTo ? "True" : "False") + "</clear></stage_data>";
    return R"(<?xml version="1.0" encoding="utf-8"?><stage_datas music="False" sound="True" level="1" )"
           R"(total_play_time="12.5">)" +
           entries + "</stage_datas>";
}

void WriteLegacyFile(const std::filesystem::path& dataDir, const std::string& content) {
    // The path comes from the game's own function, so the tests follow it if the location changes.
    auto file = player::LegacyFilePath(dataDir);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

TEST(LegacyStartTest, AnOldSaveFileGivesItsProgressOnTheFirstStart) {
    TempDir data;
    Encryption cipher;
    auto enciphered = cipher.EncryptData(Document(17));
    ASSERT_TRUE(enciphered.Ok());
    WriteLegacyFile(data.Path(), enciphered.text);
    {
        // The block ends this session before the file is replaced and a second game starts on the
        // same folder.
        DriverSession game(data.Path());
        game.Expect("waitfor +GDPR");
        auto prefs = game.Dump()["prefs"];
        EXPECT_EQ(prefs["User"], "0_0_17");
        EXPECT_EQ(prefs["Option"].get<std::string>().substr(0, 4), "0_1_"); // music off, effects on
        // The last eight characters are "12.5_1_0", which begin with the document's
        // total_play_time of 12.5.
        EXPECT_EQ(prefs["Option"].get<std::string>().substr(prefs["Option"].get<std::string>().size() - 8), "12.5_1_0");
    }
    // Taken over once: progress made later is not replaced by the file again.
    WriteLegacyFile(data.Path(), cipher.EncryptData(Document(99)).text);
    DriverSession again(data.Path());
    again.Expect("waitfor +GDPR");
    EXPECT_EQ(again.Dump()["prefs"]["User"], "0_0_17");
}

TEST(LegacyStartTest, ADamagedFileIsLeftAloneAndTheStartIsFresh) {
    TempDir data;
    Encryption cipher;
    std::string good = cipher.EncryptData(Document(40)).text;
    // Three kinds of damage: cipher text cut in half, text that was not enciphered, and correctly
    // enciphered text that is not XML. The last one gets past deciphering and has to be refused by
    // the parser.
    for (const std::string& damaged : {good.substr(0, good.size() / 2), std::string("not cipher text at all"),
                                       cipher.EncryptData("<not xml").text}) {
        TempDir folder;
        WriteLegacyFile(folder.Path(), damaged);
        DriverSession game(folder.Path());
        game.Expect("waitfor +GDPR");
        // A fresh start gives "0_5_0" while an import gives "0_0_" and the last cleared stage, so
        // the two outcomes cannot be confused.
        EXPECT_EQ(game.Dump()["prefs"]["User"], "0_5_0") << damaged;
        game.Finish();
        EXPECT_EQ(testing_support::ReadFileText(player::LegacyFilePath(folder.Path())), damaged);
    }
}

// A document whose one stage number sits inside 41,000 nested elements (about 380 KB enciphered).
std::string DeepDocument() {
    std::string open, close;
    // Each level adds 7 characters, so 41,000 levels make 287,000 characters before enciphering.
    for (int i = 0; i < 41000; ++i) {
        open += "<n>";
        close += "</n>";
    }
    // The document is well formed and marks stage 30 as cleared, so a reader that got through the
    // nesting would have progress to import. A fresh "0_5_0" therefore shows that the file was
    // turned down.
    return R"(<stage_datas music="False" sound="True" total_play_time="1"><stage_data><stageNum>)" + open + "30" +
           close + "</stageNum><clear>True</clear></stage_data></stage_datas>";
}

TEST(LegacyStartTest, ADeeplyNestedFileStartsFreshInsteadOfCrashing) {
    TempDir data;
    std::string deep = Encryption().EncryptData(DeepDocument()).text;
    WriteLegacyFile(data.Path(), deep);
    DriverSession game(data.Path());
    game.Expect("waitfor +GDPR");
    EXPECT_EQ(game.Dump()["prefs"]["User"], "0_5_0");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(testing_support::ReadFileText(player::LegacyFilePath(data.Path())), deep);
}

TEST(LegacyStartTest, ADeeplyNestedSavedGameIsNotImportedAndTheStartGoesOn) {
    TempDir data;
    std::filesystem::create_directories(data.Path() / "games" / "saves");
    std::ofstream(data.Path() / "games" / "profile.txt") << "id=g42\nname=Wolf\n";
    social::StoredSavedGame saved;
    std::string deep = Encryption().EncryptData(DeepDocument()).text;
    saved.data.assign(deep.begin(), deep.end());
    // The file name carries the id from profile.txt, g42. EncodeSavedGame gives the file a proper
    // outer form, which leaves the nested document inside as the part to be refused.
    std::ofstream(data.Path() / "games" / "saves" / "g42_DATA.sav", std::ios::binary) << social::EncodeSavedGame(saved);
    DriverSession game(data.Path());
    game.Expect("waitfor +GDPR");
    game.Expect("wait 10");
    auto prefs = game.Dump()["prefs"];
    EXPECT_EQ(prefs["User"], "0_5_0");
    // LoadOld stays 0 here, where other tests seed 1.
    EXPECT_EQ(prefs["LoadOld"], 0);
    EXPECT_EQ(game.Finish(), 0);
}
} // namespace
