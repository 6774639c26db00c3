// The screens end to end: the game headless under the automation driver with a seeded data folder.
#include "DriverSession.h"

#include "SeedPrefs.h"
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

// Path prefixes shared by the tests: the terms popup of the +GDPR scene and the options panel of
// 02.Main.
const std::string popup = "Canvas/SafeArea/Popup";
const std::string options = "Canvas/Option/Panel";

// Node names count stages from 1, whereas stored board keys count from 0, so Stage4 belongs to key
// N3.
std::string StagePath(int number) { return "Canvas/Grid/Content/Stage" + std::to_string(number); }

/// Records of a player who accepted the terms, with `clearStage` cleared, on `level` in `language`.
std::vector<Pref> Player(int clearStage, int level = 0, int language = 10) {
    // Order matters here: the hand hint test erases the third record by position. In User the last
    // field is the cleared count; in Option the third field is the language and the fifth the
    // level, so Player(5, 1) stores 1_1_10_0_1_0.
    return {{"TermsOfService", 0},
            {"LoadOld", 0},
            {"Hand", 0},
            {"Login", -1},
            {"User", "0_5_" + std::to_string(clearStage)},
            {"Option", "1_1_" + std::to_string(language) + "_0_" + std::to_string(level) + "_0"}};
}

using testing_support::Active;
using testing_support::NodeIn;
using testing_support::Text;
/// Whether the node's rectangle lies within the grid's window.
bool InGrid(const nlohmann::json& dump, const std::string& path) {
    // A rect is x, y, width, height. Only the horizontal extent is compared, since pages lie side
    // by side, with half a unit of slack for rounding.
    auto grid = NodeIn(dump, "Canvas/Grid")["rect"];
    auto rect = NodeIn(dump, path)["rect"];
    return rect[0].get<float>() >= grid[0].get<float>() - 0.5f &&
           rect[0].get<float>() + rect[2].get<float>() <= grid[0].get<float>() + grid[2].get<float>() + 0.5f;
}

TEST(ScreensDriverTest, FirstStartAsksForTheTermsAndAcceptanceLeadsToTheTitle) {
    TempDir data;
    // An empty set of records makes this a first start, with no TermsOfService key at all. Its
    // absence, not a value, is what brings up the popup.
    SeedPrefs(data.Path(), {});
    {
        // The inner scope destroys this session before the next one starts on the same data
        // folder.
        DriverSession game(data.Path());
        game.Expect("waitfor +GDPR");
        auto terms = game.Dump();
        EXPECT_FALSE(terms["prefs"].contains("TermsOfService"));
        EXPECT_FALSE(NodeIn(terms, popup + "/Gamestart")["interactable"].get<bool>());
        // Accept works with both boxes unticked, although the start button is still disabled at
        // this point.
        game.Expect("tap " + popup + "/Accept");
        game.Expect("waitfor 01.Title");
        EXPECT_EQ(game.Dump()["prefs"].value("TermsOfService", -1), 0);
    }
    // A second run on the same folder shows that the acceptance reached the disk and was not only
    // held in memory.
    DriverSession later(data.Path());
    later.Expect("waitfor 01.Title");
    EXPECT_EQ(later.Dump()["scene"], "01.Title");
}

TEST(ScreensDriverTest, BothBoxesEnableTheStartButton) {
    TempDir data;
    SeedPrefs(data.Path(), {});
    DriverSession game(data.Path());
    game.Expect("waitfor +GDPR");
    // The taps build on each other: Service alone is not enough, adding Privacy enables the
    // button, and unticking Privacy disables it again.
    const std::pair<const char*, bool> steps[] = {{"Service", false}, {"Privacy", true}, {"Privacy", false}};
    for (auto& [box, enabled] : steps) {
        game.Expect("tap " + popup + "/" + box + "Toggle");
        EXPECT_EQ(NodeIn(game.Dump(), popup + "/Gamestart")["interactable"].get<bool>(), enabled) << box;
    }
    // Ticks Privacy again so that the start button can be pressed. Command returns the reply, and
    // the only demand made on it is that the game is still running.
    EXPECT_NE(game.Command("tap " + popup + "/PrivacyToggle"), "exited");
    game.Expect("tap " + popup + "/Gamestart");
    game.Expect("waitfor 01.Title");
    EXPECT_EQ(game.Dump()["prefs"].value("TermsOfService", -1), 0);
}

// Expected state of the grid for one amount of progress, in stage numbers counted from 1.
struct GridCase {
    int clearStage;
    int firstNumberOnPage; ///< the page the grid opens on, by its first stage number
    int lastLabelled;      ///< stages 1..lastLabelled show their numbers
};

TEST(ScreensDriverTest, GridOpensOnThePageOfTheNextStageWithNumbersOnClearedStages) {
    // With 17 cleared the next stage is index 17 on page 1, which shows numbers 16 to 30. With 300
    // cleared there is no next stage, so the grid stays on the last page, 286 to 300.
    const GridCase cases[] = {{0, 1, 0}, {17, 16, 17}, {300, 286, 300}};
    for (const auto& c : cases) {
        TempDir data;
        SeedPrefs(data.Path(), Player(c.clearStage));
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        auto dump = game.Dump();
        EXPECT_TRUE(InGrid(dump, StagePath(c.firstNumberOnPage))) << c.clearStage;
        // The first and last stage of the page, fourteen apart, must both be inside the window, so
        // the grid has to rest exactly on that page.
        EXPECT_TRUE(InGrid(dump, StagePath(c.firstNumberOnPage + 14))) << c.clearStage;
        // A stage of a neighbouring page must be outside: the one just before, or stage 16 when
        // the first page has nothing before it.
        EXPECT_FALSE(InGrid(dump, StagePath(c.firstNumberOnPage == 1 ? 16 : c.firstNumberOnPage - 1))) << c.clearStage;
        // Stages on other pages are in the dump too, so all 300 can be checked at once. ASSERT
        // stops at the first wrong one instead of reporting hundreds.
        for (int number = 1; number <= 300; ++number) {
            bool labelled = number <= c.lastLabelled;
            ASSERT_EQ(Active(dump, StagePath(number) + "/Number"), labelled) << c.clearStage << ": " << number;
            if (labelled) {
                ASSERT_EQ(Text(dump, StagePath(number) + "/Number"), std::to_string(number));
            }
        }
    }
}

TEST(ScreensDriverTest, ABoardInProgressOnNormalHidesTheNumberOnlyOnNormal) {
    TempDir data;
    auto prefs = Player(5, 1);
    // The key is stage index 3 on level 1, which is Stage4 on normal. That stage is already
    // cleared, so the test also shows a saved board taking precedence over the cleared look.
    prefs.push_back({"N3_1", "0_0_0"});
    SeedPrefs(data.Path(), prefs);
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    auto normal = game.Dump();
    EXPECT_FALSE(Active(normal, StagePath(4) + "/Number"));
    EXPECT_TRUE(Active(normal, StagePath(3) + "/Number"));
    game.Expect("tap Canvas/Header/Level");
    // The level board needs time to appear before its buttons can be tapped, and again to go away
    // before the dump.
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/LevelBoard/Board/Easy");
    game.Expect("tap Canvas/LevelBoard/Board/Close");
    game.Expect("wait 0.6");
    auto easy = game.Dump();
    EXPECT_TRUE(Active(easy, StagePath(4) + "/Number"));
    EXPECT_EQ(Text(easy, StagePath(4) + "/Number"), "4");
    // Only the fifth field, the level, has gone from 1 to 0; the choice is stored as well as
    // shown.
    EXPECT_EQ(easy["prefs"].value("Option", ""), "1_1_10_0_0_0");
}

TEST(ScreensDriverTest, ALockedStageCannotBeStartedAndAnOpenOneStartsTheGameOnIt) {
    TempDir data;
    SeedPrefs(data.Path(), Player(17));
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    // With 17 cleared, number 18 is the next stage and 19 is the first locked one.
    game.Expect("tap " + StagePath(19));
    // Waits long enough for a scene change to have happened, so that still being in 02.Main means
    // something.
    game.Expect("wait 1");
    EXPECT_EQ(game.Dump()["scene"], "02.Main");
    game.Expect("tap " + StagePath(18));
    game.Expect("waitfor 04.Ingame");
    EXPECT_EQ(Text(game.Dump(), "Canvas/Header/Stage"), "18");
}

TEST(ScreensDriverTest, ADoubleTapOnAStageStartsOneChange) {
    TempDir data;
    SeedPrefs(data.Path(), Player(10));
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap " + StagePath(3));
    // Command is used instead of Expect because this tap has to be refused: once the first tap has
    // started the change, the stage can no longer be hit.
    std::string second = game.Command("tap " + StagePath(3));
    EXPECT_NE(second.find("cannot be hit"), std::string::npos) << second;
    game.Expect("waitfor 04.Ingame");
    // Runs on past the arrival, so that a second change queued by the other tap would have time to
    // show.
    game.Expect("wait 1");
    auto dump = game.Dump();
    EXPECT_EQ(dump["scene"], "04.Ingame");
    EXPECT_EQ(Text(dump, "Canvas/Header/Stage"), "3");
}

TEST(ScreensDriverTest, ChoosingALanguageRefetchesThePanelTexts) {
    TempDir data;
    SeedPrefs(data.Path(), Player(3));
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    auto english = game.Dump();
    game.Expect("tap " + options + "/Body/Main/Language");
    game.Expect("wait 0.6");
    // Lang1 is position 1 in the language list, which is code 23.
    game.Expect("tap " + options + "/Body/Lang/Lang1");
    auto korean = game.Dump();
    // The sample covers the panel's own title, the language page on view and the main page behind
    // it, so texts that are not visible at the time must be refetched too.
    const char* paths[] = {"/Title", "/Body/Lang/Title", "/Body/Lang/Back/Label", "/Body/Main/Bgm/Label"};
    for (const char* path : paths) {
        EXPECT_NE(Text(korean, options + path), Text(english, options + path)) << path;
        EXPECT_FALSE(Text(korean, options + path).empty()) << path;
    }
    // The screen underneath the panel has to change language as well, without being reloaded.
    EXPECT_NE(Text(korean, "Canvas/Gallery/Title"), Text(english, "Canvas/Gallery/Title"));
    game.Expect("back");
    game.Expect("wait 0.6");
    // Read after the panel has closed: the third field of Option now holds 23 and the others are
    // as seeded.
    EXPECT_EQ(game.Dump()["prefs"].value("Option", ""), "1_1_23_0_0_0");
}

TEST(ScreensDriverTest, DataResetKeepsOnlyFreshRecordsAndTheNextStartAsksForTheTermsAgain) {
    TempDir data;
    // Seeds one record of each kind on top of the player's, so that a key which escapes the reset
    // turns up in the set compared below.
    auto prefs = Player(40);
    prefs.push_back({"N2_0", "0_0_0"});
    prefs.push_back({"Flash", 5});
    // The play aids' records go with the rest: statistics, a board's time, the play options.
    prefs.push_back({"Stats0", "3_60000_200000_1_2_1_2_20000"});
    prefs.push_back({"Time2_0", 4000});
    prefs.push_back({"ShowMistakes", 1});
    SeedPrefs(data.Path(), prefs);
    std::map<std::string, std::string> inGame;
    {
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Header/Options");
        game.Expect("wait 0.6");
        game.Expect("tap " + options + "/Body/Main/Reset");
        game.Expect("wait 0.6");
        game.Expect("tap " + options + "/Body/Reset/Yes");
        game.Expect("waitfor 01.Title");
        std::set<std::string> keys;
        auto dump = game.Dump();
        // Values are turned into plain text, with numbers written as digits, so that they compare
        // directly with those read from the database later.
        for (auto& [key, value] : dump["prefs"].items()) {
            keys.insert(key);
            inGame[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        // TermsOfService, Hand, Login and Flash must be absent, not merely zero, because the game
        // tells a first visit by a missing key.
        EXPECT_EQ(keys, (std::set<std::string>{"LoadOld", "Option", "User"}));
        // The game must have ended normally before its database is opened from here.
        EXPECT_EQ(game.Finish(), 0);
    }
    // On disk as in the game: the reset's own writes landed with the clearing, not only the clearing.
    auto stored = platform::SqlitePrefStore::Open(data.Path() / "prefs.db");
    // Without a store the loop below would dereference null, so the test ends here if it cannot be
    // opened.
    ASSERT_TRUE(stored);
    std::map<std::string, std::string> onDisk;
    for (auto& [key, value] : stored->All())
        onDisk[key] =
            std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
    // Lets go of the database before the next session opens the same file.
    stored.reset();
    EXPECT_EQ(onDisk, inGame);
    // LoadOld was seeded as 0, so a 1 proves that the reset wrote it anew and that it is not a
    // leftover.
    EXPECT_EQ(onDisk["LoadOld"], "1");
    DriverSession next(data.Path());
    next.Expect("waitfor +GDPR");
    EXPECT_EQ(next.Dump()["scene"], "+GDPR");
}

// After clearStage stages, the story page counted from 0 must be either open or locked.
struct StoryCase {
    int clearStage;
    int page;
    bool unlocked;
};

TEST(ScreensDriverTest, StoryPagesOpenWithTheProgress) {
    // Pages follow the chapter thresholds: page 1 opens at 2 cleared stages and page 2 at 10, so 2
    // cleared opens the former and leaves the latter locked. Page 11 is the last and needs all
    // 300.
    const StoryCase cases[] = {{0, 0, true}, {0, 1, false}, {2, 1, true}, {2, 2, false}, {300, 11, true}};
    for (const auto& c : cases) {
        TempDir data;
        SeedPrefs(data.Path(), Player(c.clearStage));
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Story");
        game.Expect("waitfor 03.Story");
        // One key press turns one page, counted from page 0.
        for (int i = 0; i < c.page; ++i)
            game.Expect("key right");
        game.Expect("wait 0.5");
        auto dump = game.Dump();
        std::string page = "Canvas/Pages/Content/Page" + std::to_string(c.page);
        EXPECT_EQ(Active(dump, page + "/Illust"), c.unlocked) << c.clearStage << " page " << c.page;
        EXPECT_EQ(Active(dump, page + "/Lock"), !c.unlocked) << c.clearStage << " page " << c.page;
        // A locked page has a title that begins with "STAGE ", while an open one must not; rfind
        // with position 0 tests only the beginning of the text.
        EXPECT_EQ(Text(dump, "Canvas/Text/Title").rfind("STAGE ", 0) == 0, !c.unlocked);
        game.Expect("back");
        game.Expect("waitfor 02.Main");
    }
}

TEST(ScreensDriverTest, TheStoryViewerOpenedOnItsOwnReadsTheProgressFromTheRecords) {
    const StoryCase cases[] = {{300, 11, true}, {2, 1, true}, {2, 2, false}, {0, 1, false}};
    for (const auto& c : cases) {
        TempDir data;
        SeedPrefs(data.Path(), Player(c.clearStage));
        // Starting straight in 03.Story means that 02.Main has not run and cannot have handed over
        // the progress, so it has to come from the stored User record.
        DriverSession game(data.Path(), {"--scene", "03.Story"});
        game.Expect("waitfor 03.Story");
        for (int i = 0; i < c.page; ++i)
            game.Expect("key right");
        game.Expect("wait 0.5");
        auto dump = game.Dump();
        std::string page = "Canvas/Pages/Content/Page" + std::to_string(c.page);
        EXPECT_EQ(Active(dump, page + "/Illust"), c.unlocked) << c.clearStage << " page " << c.page;
        EXPECT_EQ(Active(dump, page + "/Lock"), !c.unlocked) << c.clearStage << " page " << c.page;
    }
}

TEST(ScreensDriverTest, TheGalleryGreetingPlaysOnce) {
    TempDir data;
    // Player writes no Flash record, which makes this the first visit to the gallery.
    SeedPrefs(data.Path(), Player(0));
    {
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("wait 0.2");
        auto first = game.Dump();
        // The default of -9 tells a missing key from a stored 0. The record is already there while
        // the flash is still bright, so it does not wait for the fade to end.
        EXPECT_EQ(first["prefs"].value("Flash", -9), 0);
        EXPECT_GT(NodeIn(first, "Canvas/Flash")["alpha"].get<float>(), 0.5f);
        game.Expect("wait 2");
        EXPECT_LT(NodeIn(game.Dump(), "Canvas/Flash")["alpha"].get<float>(), 0.01f);
    }
    // In the second run the stored 0 is enough to keep the flash dark from the start, at the same
    // moment at which it was bright before.
    DriverSession again(data.Path(), {"--scene", "02.Main"});
    again.Expect("waitfor 02.Main");
    again.Expect("wait 0.2");
    auto second = again.Dump();
    EXPECT_EQ(second["prefs"].value("Flash", -9), 0);
    EXPECT_LT(NodeIn(second, "Canvas/Flash")["alpha"].get<float>(), 0.01f);
}

} // namespace
} // namespace screens::test

namespace screens::test {
namespace {

TEST(ScreensDriverTest, TheBackKeyClosesTheOptionsPanelBeforeLeavingForTheTitle) {
    TempDir data;
    SeedPrefs(data.Path(), Player(3));
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    // Goes one page deep into the panel, so that the next back key shows whether it closes the
    // whole panel or only returns to the panel's main page.
    game.Expect("tap " + options + "/Body/Main/Language");
    game.Expect("wait 0.6");
    game.Expect("back");
    game.Expect("wait 0.6");
    auto closed = game.Dump();
    EXPECT_EQ(closed["scene"], "02.Main");
    // A closed panel is recognised by its faded alpha, so the wait above must outlast the fade.
    EXPECT_LT(NodeIn(closed, "Canvas/Option")["alpha"].get<float>(), 0.01f);
    game.Expect("back");
    game.Expect("waitfor 01.Title");
}

TEST(ScreensDriverTest, SignInIsOfferedWheneverNobodyIsSignedInEvenIfLoginSaysLoaded) {
    TempDir data;
    auto records = Player(3);
    records.push_back({"Login", 1}); // loaded in an earlier run, whose sign-in was not kept
    SeedPrefs(data.Path(), records);
    // The settings have to be in place before the session starts. With a cloud project configured,
    // the sign-in button must show even though the Login record says loaded.
    testing_support::UseCloudSettingsFile(data.Path() / "config", "api-key = key-1\noauth-client-id = 1234\n");
    DriverSession game(data.Path(), {"--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    EXPECT_TRUE(Active(game.Dump(), options + "/Body/Main/Google"));
}

// The options column's rows stand one pitch apart whether or not the sign-in row is offered: a hidden sign-in
// button leaves no empty slot between the language and achievements buttons.
TEST(ScreensDriverTest, TheOptionsRowsCloseUpWhereNoSignInIsOffered) {
    // Runs the same layout check with and without the sign-in row, each time in a fresh data
    // folder.
    for (bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "with a cloud project" : "without a cloud project");
        TempDir data;
        SeedPrefs(data.Path(), Player(3));
        if (cloud)
            testing_support::UseCloudSettingsFile(data.Path() / "config", "api-key = key-1\noauth-client-id = 1234\n");
        else
            testing_support::UseNoCloudProject(data.Path() / "config");
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        game.Expect("tap Canvas/Header/Options");
        game.Expect("wait 0.7");
        auto dump = game.Dump(options + "/Body/Main");
        EXPECT_EQ(Active(dump, options + "/Body/Main/Google"), cloud);
        std::vector<float> tops;
        // The rows are listed from top to bottom and hidden ones are skipped, so neighbouring
        // entries in tops are neighbours on screen.
        for (const char* row : {"Bgm", "Sfx", "Language", "Google", "Achieve", "Reset"})
            if (Active(dump, options + "/Body/Main/" + row))
                tops.push_back(NodeIn(dump, options + "/Body/Main/" + row)["rect"][1].get<float>());
        // Must be an ASSERT, because the comparison below reads the first two entries.
        ASSERT_EQ(tops.size(), cloud ? 6u : 5u);
        // The gap between the first two rows is the measure for all later ones, within one unit.
        // Had the hidden sign-in row kept its slot, the gap above Achieve would be about twice as
        // large.
        for (size_t i = 2; i < tops.size(); ++i)
            EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1.0f) << "the gap above row " << i;
    }
}

TEST(ScreensDriverTest, TheHandHintShowsOnTheFirstVisitOnly) {
    TempDir data;
    auto prefs = Player(0);
    // Removes Hand by its position in Player's list, so reordering that list would silently drop a
    // different record.
    prefs.erase(prefs.begin() + 2); // no "Hand" yet
    SeedPrefs(data.Path(), prefs);
    {
        DriverSession game(data.Path(), {"--scene", "02.Main"});
        game.Expect("waitfor 02.Main");
        auto first = game.Dump();
        EXPECT_TRUE(Active(first, "Canvas/Hand"));
        // Showing the hint writes the record at once, and the next start then finds it and keeps
        // the hint hidden.
        EXPECT_EQ(first["prefs"].value("Hand", -1), 0);
    }
    DriverSession again(data.Path(), {"--scene", "02.Main"});
    again.Expect("waitfor 02.Main");
    EXPECT_FALSE(Active(again.Dump(), "Canvas/Hand"));
}

TEST(ScreensDriverTest, TheTermsScrollByWheelDragAndKeysAndCloseBackToThePopup) {
    TempDir data;
    // Nothing is seeded, so the data folder starts out empty.
    DriverSession game(data.Path()); // a first start: the terms popup
    game.Expect("wait 1");
    game.Expect("tap Canvas/SafeArea/Popup/ServiceLink");
    const std::string content = "DocumentViewer/Card/Viewport/Content";
    // Takes a fresh dump on each call and returns the y of the content's upper edge, which gets
    // smaller as the reader scrolls down.
    auto top = [&game, &content] { return NodeIn(game.Dump(), content)["rect"][1].get<double>(); };
    const double start = top();
    auto opened = game.Dump();
    EXPECT_TRUE(Active(opened, "DocumentViewer/Card"));
    auto viewport = NodeIn(opened, "DocumentViewer/Card/Viewport")["rect"];
    auto text = NodeIn(opened, content)["rect"];
    // There must be enough text beyond the view for the wheel, the key and the 200 unit drag to
    // move it freely; otherwise the limits at the ends would distort the distances checked below.
    EXPECT_GT(text[3].get<double>(), 1.5 * viewport[3].get<double>()); // the text is longer than the view
    EXPECT_NEAR(start, viewport[1].get<double>(), 1.0);                // shown from its top

    game.Expect("wheel DocumentViewer/Card/Viewport -1");
    const double wheeled = top();
    EXPECT_LT(wheeled, start - 10);
    game.Expect("key down");
    const double keyed = top();
    EXPECT_LT(keyed, wheeled - 10);
    game.Expect("drag DocumentViewer/Card/Viewport 0 -200");
    const double dragged = top();
    EXPECT_NEAR(dragged, keyed - 200, 2.0); // the text follows the finger
    game.Expect("key end");
    auto bottom = NodeIn(game.Dump(), content)["rect"];
    // At the end, the lower edge of the text meets the lower edge of the viewport, with no blank
    // space beneath it.
    EXPECT_NEAR(bottom[1].get<double>() + bottom[3].get<double>(),
                viewport[1].get<double>() + viewport[3].get<double>(), 1.0);
    // Five notches past the end must leave the position unchanged.
    game.Expect("wheel DocumentViewer/Card/Viewport -5"); // no further than the end
    EXPECT_NEAR(top(), bottom[1].get<double>(), 0.5);
    game.Expect("key home");
    EXPECT_NEAR(top(), start, 0.5);
    game.Expect("wheel DocumentViewer/Card/Viewport 5"); // nor above the start
    EXPECT_NEAR(top(), start, 0.5);

    // A drag does not press the buttons below; the back key closes the reader and leaves the popup as it was.
    game.Expect("back");
    auto closed = game.Dump();
    EXPECT_FALSE(Active(closed, "DocumentViewer/Card"));
    EXPECT_EQ(closed["scene"], "+GDPR");
    EXPECT_TRUE(Active(closed, "Canvas/SafeArea/Popup/ServiceLink"));
    // Opening and closing the document does not count as accepting the terms, so no record may
    // exist yet.
    EXPECT_FALSE(closed["prefs"].contains("TermsOfService"));
}

} // namespace
} // namespace screens::test
