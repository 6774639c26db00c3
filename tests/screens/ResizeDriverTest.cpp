// Every screen and overlay follows a live turn of the window between portrait and landscape, under the driver:
// each scene, the statistics, achievements, Keys page, loading overlay, store notice, video overlay, consent
// dialog, terms reader and every panel keep their controls whole inside the window in both shapes, and no layout
// skips a node it looks for by name.
#include "DriverSession.h"
#include "PrefFiles.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

struct Shape {
    int w, h;
};
// The same two side lengths swapped, so a turn changes the shape of the window and not its area.
constexpr Shape portrait{540, 960}, landscape{960, 540};

/// What is wrong with the node at `path` in a window of `shape`: missing, inactive, or not whole inside it.
std::string Misplaced(const nlohmann::json& dump, const std::string& path, Shape shape) {
    const nlohmann::json* node = DriverSession::FindNode(dump, path);
    // The order of the checks matters: a missing node has no fields to read, and a hidden one is
    // reported as hidden whatever its rectangle says.
    if (!node) return path + " is missing";
    if (!(*node)["active"].get<bool>()) return path + " is not shown";
    const auto& r = (*node)["rect"];
    float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
    // One pixel of tolerance absorbs rounding at the edges. In the 960 wide landscape window a
    // node at x 900 with width 61 ends at 961 and passes, while width 62 ends at 962 and fails. A
    // node narrower or lower than one pixel counts as misplaced too, since nothing of it can be
    // seen.
    if (w < 1 || h < 1 || x < -1 || y < -1 || x + w > float(shape.w) + 1 || y + h > float(shape.h) + 1) {
        std::ostringstream out;
        out << path << " at (" << x << ", " << y << ", " << w << ", " << h << ") is not inside " << shape.w << "x"
            << shape.h;
        return out.str();
    }
    // Empty means well placed. Returning the reason as text lets the caller compare with "" and
    // have gtest print what is wrong.
    return "";
}

/// Turns the window to landscape, back to portrait and to landscape again, and checks `paths` in each shape.
void Turn(DriverSession& game, const std::string& what, const std::vector<std::string>& paths,
          const std::string& settle = "wait 0.05") {
    // Going round twice catches a layout that is right after the first turn but does not come back
    // properly. The last shape is portrait, the one the sessions here start in, so the steps after
    // a call run in the same window as those before it.
    for (Shape shape : {landscape, portrait, landscape, portrait}) {
        game.Expect("size " + std::to_string(shape.w) + "x" + std::to_string(shape.h));
        game.Expect(settle);
        // One dump serves all the paths of a shape, so they are judged at the same moment.
        auto dump = game.Dump();
        for (const auto& path : paths) {
            std::string wrong = Misplaced(dump, path, shape);
            // EXPECT rather than ASSERT, so one run reports every misplaced node in every shape.
            EXPECT_EQ(wrong, "") << what << ", " << shape.w << "x" << shape.h;
        }
    }
}

/// Lines of the game's log that say a layout did not find a node it places.
std::string LayoutMisses(const std::filesystem::path& data) {
    std::istringstream log(testing_support::ReadFileText(data / "log.txt"));
    std::string line, misses;
    // The check hangs on this exact wording in the log. If the game's message changes, no line
    // matches and the tests pass without checking anything.
    while (std::getline(log, line))
        if (line.find("layout: no node") != std::string::npos) misses += line + "\n";
    return misses;
}

class ResizeDriverTest : public testing::Test {
protected:
    // Runs after the test body, when the session local to it is gone but the directory, a member
    // of the fixture, still exists. Each test here thus gets the log check without asking for it.
    void TearDown() override { EXPECT_EQ(LayoutMisses(data.Path()), "") << "a layout skipped a node"; }
    TempDir data;
};

TEST_F(ResizeDriverTest, TheFirstStartsScreensTheConsentDialogAndTheTermsReaderFollowATurn) {
    // The variable has to be set before the session is created for the question to appear. It is
    // set to "agree" right after, so that sessions started later in this process are not asked.
    setenv("SUDOKU_ADS_CONSENT", "ask", 1);
    // No preferences are seeded, unlike in the other tests, which is what makes this a first start
    // with the terms to accept.
    DriverSession game(data.Path(), {"--size", "540x960"});
    setenv("SUDOKU_ADS_CONSENT", "agree", 1);
    game.Expect("waitfor +GDPR");
    game.Expect("wait 0.6");
    Turn(game, "the ads question", {"AdConsent/Panel/Agree", "AdConsent/Panel/Decline"});
    game.Expect("tap AdConsent/Panel/Agree");
    game.Expect("wait 0.4");
    const std::string popup = "Canvas/SafeArea/Popup/";
    Turn(game, "the terms", {popup + "Accept", popup + "Gamestart", popup + "ServiceLink", popup + "PrivacyToggle"});
    game.Expect("tap " + popup + "ServiceLink");
    game.Expect("wait 0.3");
    Turn(game, "the terms reader",
         {"DocumentViewer/Card/Close", "DocumentViewer/Card/Other", "DocumentViewer/Card/Viewport",
          "DocumentViewer/Card/Title"});
    game.Expect("tap DocumentViewer/Card/Close");
    game.Expect("tap " + popup + "Accept");
    game.Expect("waitfor 01.Title");
    game.Expect("wait 1");
    Turn(game, "the title", {"Canvas/LoginPanel/GuestLogin"});
}

TEST_F(ResizeDriverTest, TheMainScreenItsPanelsAndTheOverlaysAboveItFollowATurn) {
    SeedPrefs(data.Path(), ReturningPlayer(30));
    testing_support::UseNoCloudProject(data.Path() / "config");
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    game.Expect("wait 0.6");
    Turn(game, "the main screen",
         {"Canvas/Header/Back", "Canvas/Header/Level", "Canvas/Header/Stats", "Canvas/Header/Options",
          "Canvas/Grid/Content/Stage31", "Canvas/PageBar/Next", "Canvas/Story", "Canvas/Gallery/Detail",
          "Canvas/Gallery/Next"});
    // Each panel follows the same steps: open, wait for the animation to end, turn, close, wait
    // again. Measuring too early would catch a panel still moving or scaled down, and the next
    // opener can only be tapped once the last panel is out of the way.
    game.Expect("tap Canvas/Header/Level");
    game.Expect("wait 0.6");
    Turn(game, "the difficulty board",
         {"Canvas/LevelBoard/Board/Close", "Canvas/LevelBoard/Board/Easy", "Canvas/LevelBoard/Board/Hard"});
    game.Expect("back");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/Gallery/Detail");
    game.Expect("wait 0.6");
    Turn(game, "the gallery's detail", {"Canvas/GalleryDetail/Close", "Canvas/GalleryDetail/Picture"});
    game.Expect("back");
    game.Expect("wait 0.6");
    game.Expect("tap Canvas/Header/Stats");
    game.Expect("wait 0.4");
    Turn(game, "the statistics", {"Stats/Panel/Card/Close", "Stats/Panel/Card/Heading", "Stats/Panel/Card/Row6"});
    game.Expect("back");
    game.Expect("wait 0.4");
    // The options stay open from here until the two back commands further down; the language list,
    // reset question, achievements and Keys page are all reached from them.
    const std::string options = "Canvas/Option/Panel/";
    game.Expect("tap Canvas/Header/Options");
    game.Expect("wait 0.6");
    Turn(game, "the options",
         {options + "Close", options + "Keys", options + "Body/Main/Bgm", options + "Body/Main/Reset",
          options + "Terms"});
    game.Expect("tap " + options + "Body/Main/Language");
    game.Expect("wait 0.6");
    Turn(game, "the language list",
         {options + "Body/Lang/Lang0", options + "Body/Lang/Lang6", options + "Body/Lang/Back"});
    // The list's own button is used because the back key would close the whole options panel, and
    // the reset question could then not be reached. The reset question is left through No for the
    // same reason.
    game.Expect("tap " + options + "Body/Lang/Back");
    game.Expect("wait 0.6");
    game.Expect("tap " + options + "Body/Main/Reset");
    game.Expect("wait 0.6");
    Turn(game, "the reset question", {options + "Body/Reset/Yes", options + "Body/Reset/No"});
    game.Expect("tap " + options + "Body/Reset/No");
    game.Expect("wait 0.6");
    game.Expect("tap " + options + "Body/Main/Achieve");
    game.Expect("wait 0.4");
    Turn(game, "the achievements", {"Achievements/Panel/Card/Close"});
    // Closes only the achievements; the tap on Keys that follows needs the options still open
    // underneath.
    game.Expect("back");
    game.Expect("wait 0.4");
    game.Expect("tap " + options + "Keys");
    game.Expect("wait 0.2");
    Turn(game, "the Keys page", {"KeysPage/Card/Close", "KeysPage/Card/Title", "KeysPage/Card/Row0"});
    game.Expect("back");
    game.Expect("back"); // the options close
    game.Expect("wait 0.6");
    // A scene change: the loading overlay covers the whole window in either shape while it runs.
    game.Expect("tap Canvas/Story");
    // The overlay is short-lived, so there is no wait after the tap and the pause per shape is
    // cut: four shapes take about 0.08 s of waiting instead of 0.2 s with the default.
    Turn(game, "the loading overlay", {"LoadingOverlay/Fade"}, "wait 0.02");
    game.Expect("waitfor 03.Story");
    game.Expect("wait 0.6");
    Turn(game, "the story viewer", {"Canvas/Header/Back", "Canvas/Pages/Next", "Canvas/Text/Title", "Canvas/Dots"});
}

TEST_F(ResizeDriverTest, TheGameScreenItsPanelsAndTheVideoOverlayFollowATurn) {
    // A returning player with no hints left: the hint button offers the video.
    testing_support::SeedPrefs(data.Path(), {{"TermsOfService", 0},
                                             {"User", "0_0_0"},
                                             {"Option", "1_1_10_0_0_0"},
                                             {"LoadOld", 1},
                                             {"Login", -1},
                                             {"Tuto", 1}});
    DriverSession game(data.Path(), {"--size", "540x960", "--scene", "04.Ingame", "--stage", "1", "--level", "0"});
    game.Expect("waitfor 04.Ingame");
    game.Expect("wait 0.6");
    // Cells are numbered row by row from 0, so Cell0 and Cell80 are opposite corners of the 9x9
    // board. With both whole inside the window, the cells between them are inside as well.
    Turn(game, "the game screen",
         {"Canvas/Header/Back", "Canvas/Header/Options", "Canvas/Header/Color", "Canvas/Board/Cell0",
          "Canvas/Board/Cell80", "Canvas/Controls/Hint", "Canvas/Controls/Undo", "Canvas/NumberPad/Number1",
          "Canvas/NumberPad/Number9"});
    // Pairs the button that opens a panel with the nodes to check inside it. A panel added here
    // must close with the back command, because the loop leaves each one that way.
    const std::vector<std::pair<std::string, std::vector<std::string>>> panels = {
        {"Canvas/Header/Options", {"Canvas/OptionPanel/Card/Close", "Canvas/OptionPanel/Card/BGM"}},
        {"Canvas/Header/Color", {"Canvas/ColorPanel/Card/Close", "Canvas/ColorPanel/Card/Contrast"}},
        {"Canvas/Header/Tutorial", {"Canvas/Tutorial/Close", "Canvas/Tutorial/Next"}},
    };
    for (const auto& [opener, inside] : panels) {
        game.Expect("tap " + opener);
        game.Expect("wait 0.7");
        Turn(game, opener, inside);
        game.Expect("back");
        game.Expect("wait 0.7");
    }
    // The statistics over play.
    game.Expect("key s");
    game.Expect("wait 0.4");
    Turn(game, "the statistics over play", {"Stats/Panel/Card/Close"});
    game.Expect("back");
    game.Expect("wait 0.4");
    // The first press loads a video, the second shows it.
    game.Expect("tap Canvas/Controls/Hint");
    game.Expect("wait 0.3");
    game.Expect("tap Canvas/Controls/Hint");
    game.Expect("wait 1");
    Turn(game, "the video overlay", {"AdOverlay/Panel/Close", "AdOverlay/Panel/Countdown", "AdOverlay/Panel/Message"});
    // Pressing Close after the turns also shows that the button still works where the last layout
    // put it.
    game.Expect("tap AdOverlay/Panel/Close");
    game.Expect("wait 0.3");
}

TEST_F(ResizeDriverTest, TheStoreNoticeFollowsATurn) {
    const auto file = data.Path() / "prefs.db";
    // The order matters: a complete store is written first, then the page holding one board's
    // marker is damaged, and only then does the game start and read the file. Damage done after
    // the start might not be noticed while the game loads.
    testing_support::WriteReturningPlayer(file);
    testing_support::CorruptPageHolding(file, testing_support::BoardMarker(40));
    DriverSession game(data.Path(), {"--size", "540x960", "--scene", "02.Main"});
    game.Expect("waitfor 02.Main");
    // The label is checked as well as its box, since text can run past the window while the box
    // around it still fits.
    Turn(game, "the store notice", {"StoreNotice/Damaged", "StoreNotice/Damaged/Label"});
}

} // namespace
} // namespace screens::test
