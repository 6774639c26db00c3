// The keyboard alone through every screen and panel, under the driver: the focus enters each panel on its main
// action with its ring shown, and comes back to the control that opened it when the panel closes.
#include "DriverSession.h"
#include "PngPicture.h"
#include "SeedPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace screens::test {
namespace {

using testing_support::DriverSession;
using testing_support::TempDir;

std::string FocusOf(const nlohmann::json& dump) {
    return dump["focus"].is_string() ? dump["focus"].get<std::string>() : "";
}

/// Lets the game run (panels fade and slide) until the focus is on `path`; the focus then.
std::string AwaitFocus(DriverSession& game, const std::string& path) {
    std::string focus;
    for (int i = 0; i < 12 && focus != path; ++i) {
        game.Expect("wait 0.25");
        focus = FocusOf(game.Dump("Canvas/None"));
    }
    return focus;
}

/// Presses Tab until the focus is on `path` (at most one round of a busy screen); whether it got there.
bool TabTo(DriverSession& game, const std::string& path) {
    for (int i = 0; i < 60; ++i) {
        if (FocusOf(game.Dump("Canvas/None")) == path) return true;
        game.Expect("key tab");
    }
    return false;
}

/// The ring is drawn on the focused control.
bool RingShows(DriverSession& game) { return game.Dump("Canvas/None")["focusRing"].get<bool>(); }

/// Opens a panel with Return on `opener` and expects the focus on `inside` with its ring; then closes it with
/// `closeKey` and expects the focus back on `opener`.
void OpenAndClose(DriverSession& game, const std::string& opener, const std::string& inside,
                  const std::string& closeKey = "escape") {
    SCOPED_TRACE(opener + " -> " + inside);
    ASSERT_TRUE(TabTo(game, opener)) << "Tab never reaches " << opener;
    game.Expect("key return");
    EXPECT_EQ(AwaitFocus(game, inside), inside) << "the focus did not enter the panel";
    EXPECT_TRUE(RingShows(game)) << "no ring inside the panel";
    game.Expect("key " + closeKey);
    EXPECT_EQ(AwaitFocus(game, opener), opener) << "the focus did not come back to the opener";
    EXPECT_TRUE(RingShows(game)) << "no ring on the opener";
}

/// The ads question asked on this start (the sessions answer it before by default).
class AskedConsent {
public:
    AskedConsent() {
        const char* old = std::getenv("SUDOKU_ADS_CONSENT");
        if (old) saved = old;
        had = old != nullptr;
        setenv("SUDOKU_ADS_CONSENT", "ask", 1);
    }
    ~AskedConsent() {
        if (had)
            setenv("SUDOKU_ADS_CONSENT", saved.c_str(), 1);
        else
            unsetenv("SUDOKU_ADS_CONSENT");
    }

private:
    bool had = false;
    std::string saved;
};

TEST(FocusJourneyDriverTest, AfterTheAdsQuestionIsAnsweredWithKeysReturnAcceptsTheTerms) {
    TempDir data;
    AskedConsent asked;
    DriverSession game(data.Path(), {"--size", "960x540"});
    game.Expect("waitfor +GDPR");
    EXPECT_EQ(AwaitFocus(game, "AdConsent/Panel/Agree"), "AdConsent/Panel/Agree");
    game.Expect("key tab");
    EXPECT_EQ(FocusOf(game.Dump("Canvas/None")), "AdConsent/Panel/Decline");
    game.Expect("key return"); // "No thanks"
    EXPECT_EQ(AwaitFocus(game, "Canvas/SafeArea/Popup/Accept"), "Canvas/SafeArea/Popup/Accept");
    EXPECT_TRUE(RingShows(game)) << "the terms show no focus ring";
    game.Expect("key return");
    game.Expect("waitfor 01.Title");
    auto prefs = game.Dump("Canvas/None")["prefs"];
    EXPECT_EQ(prefs.value("TermsOfService", -1), 0);
    EXPECT_GE(prefs.value("TermsVersion", 0), 1) << "the accepted version is not kept";
}

TEST(FocusJourneyDriverTest, EveryPanelOfTheMainScreenTakesTheFocusAndGivesItBack) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(30));
    testing_support::UseNoCloudProject(data.Path() / "config");
    DriverSession game(data.Path(), {"--size", "540x960"});
    game.Expect("goto 02.Main");
    game.Expect("wait 0.6");
    OpenAndClose(game, "Canvas/Header/Level", "Canvas/LevelBoard/Board/Easy"); // the difficulty in use
    OpenAndClose(game, "Canvas/Header/Stats", "Stats/Panel/Card/Close");
    OpenAndClose(game, "Canvas/Gallery/Detail", "Canvas/GalleryDetail/Close");
    // The options: every row, the language list, the reset question, the keys page and the terms reader.
    ASSERT_TRUE(TabTo(game, "Canvas/Header/Options"));
    game.Expect("key return");
    ASSERT_EQ(AwaitFocus(game, "Canvas/Option/Panel/Body/Main/Bgm"), "Canvas/Option/Panel/Body/Main/Bgm");
    EXPECT_TRUE(RingShows(game));
    const std::string main = "Canvas/Option/Panel/Body/Main/";
    OpenAndClose(game, main + "Reset", "Canvas/Option/Panel/Body/Reset/No", "return"); // No keeps the records
    OpenAndClose(game, main + "Achieve", "Achievements/Panel/Card/Close");
    OpenAndClose(game, "Canvas/Option/Panel/Keys", "KeysPage/Card/Close", "return");
    OpenAndClose(game, "Canvas/Option/Panel/Terms", "DocumentViewer/Card/Close", "return");
    // The music and sound rows switch in place and keep the focus.
    for (const char* row : {"Bgm", "Sfx"}) {
        ASSERT_TRUE(TabTo(game, main + row));
        game.Expect("key return");
        EXPECT_EQ(FocusOf(game.Dump("Canvas/None")), main + row);
    }
    // Down x3 and Return in the language list chooses German, and the list's Back returns to the row.
    ASSERT_TRUE(TabTo(game, main + "Language"));
    game.Expect("key return");
    ASSERT_EQ(AwaitFocus(game, "Canvas/Option/Panel/Body/Lang/Lang0"), "Canvas/Option/Panel/Body/Lang/Lang0");
    for (int i = 0; i < 3; ++i)
        game.Expect("key down");
    game.Expect("key return");
    game.Expect("wait 0.1");
    auto german = game.Dump("Canvas/Option/Panel/Body/Lang/Lang3/Select");
    EXPECT_TRUE((*DriverSession::FindNode(german, "Canvas/Option/Panel/Body/Lang/Lang3/Select"))["active"].get<bool>())
        << "Down x3 and Return did not choose German";
    ASSERT_TRUE(TabTo(game, "Canvas/Option/Panel/Body/Lang/Back"));
    game.Expect("key return");
    EXPECT_EQ(AwaitFocus(game, main + "Language"), main + "Language");
    // The back key closes the whole panel from the language list: the focus goes back down to the header's button.
    ASSERT_TRUE(TabTo(game, main + "Language"));
    game.Expect("key return");
    ASSERT_EQ(AwaitFocus(game, "Canvas/Option/Panel/Body/Lang/Lang3"), "Canvas/Option/Panel/Body/Lang/Lang3");
    game.Expect("key escape");
    EXPECT_EQ(AwaitFocus(game, "Canvas/Header/Options"), "Canvas/Header/Options");
    // Music and sound switched off by Return on their rows, German chosen: kept when the panel closed.
    EXPECT_EQ(game.Dump("Canvas/None")["prefs"].value("Option", ""), "0_0_15_0_0_0");
}

TEST(FocusJourneyDriverTest, EveryPanelOfTheGameScreenTakesTheFocusAndGivesItBack) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(30));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("goto 04.Ingame");
    game.Expect("wait 0.6");
    OpenAndClose(game, "Canvas/Header/Tutorial", "Canvas/Tutorial/Close");
    ASSERT_TRUE(TabTo(game, "Canvas/Header/Options"));
    game.Expect("key return");
    const std::string card = "Canvas/OptionPanel/Card/";
    ASSERT_EQ(AwaitFocus(game, card + "BGM"), card + "BGM");
    EXPECT_TRUE(RingShows(game));
    for (const char* row : {"BGM", "SFX", "Timer", "Mistakes"}) {
        ASSERT_TRUE(TabTo(game, card + row));
        game.Expect("key return");
        EXPECT_EQ(FocusOf(game.Dump("Canvas/None")), card + row) << "a switch row lost the focus";
    }
    OpenAndClose(game, card + "Stats", "Stats/Panel/Card/Close");
    OpenAndClose(game, card + "Keys", "KeysPage/Card/Close");
    game.Expect("key escape");
    EXPECT_EQ(AwaitFocus(game, "Canvas/Header/Options"), "Canvas/Header/Options");
}

/// The focus after each of `count` presses of Tab.
std::vector<std::string> TabRound(DriverSession& game, int count) {
    std::vector<std::string> order;
    for (int i = 0; i < count; ++i) {
        game.Expect("key tab");
        order.push_back(FocusOf(game.Dump("Canvas/None")));
    }
    return order;
}

TEST(FocusJourneyDriverTest, TabKeepsTheStageGridTogetherAndPassesDimmedControlsBy) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(0)); // the gallery on its first picture, the grid on its first page
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("goto 02.Main");
    game.Expect("wait 0.6");
    // Landscape: the gallery's column sits beside the grid; its Detail button comes before or after the whole grid.
    auto order = TabRound(game, 40);
    auto stage = [](const std::string& path) { return path.rfind("Canvas/Grid/Content/Stage", 0) == 0; };
    for (size_t i = 1; i + 1 < order.size(); ++i) {
        if (order[i] != "Canvas/Gallery/Detail") continue;
        EXPECT_FALSE(stage(order[i - 1]) && stage(order[i + 1]))
            << "Detail sits between " << order[i - 1] << " and " << order[i + 1];
    }
    EXPECT_NE(std::find(order.begin(), order.end(), "Canvas/Gallery/Detail"), order.end());
    // On the first page the grid's previous-page arrow, and the gallery's on its first picture, turn nothing.
    EXPECT_EQ(std::find(order.begin(), order.end(), "Canvas/PageBar/Prev"), order.end())
        << "the dimmed page arrow took the focus";
    EXPECT_EQ(std::find(order.begin(), order.end(), "Canvas/Gallery/Prev"), order.end())
        << "the dimmed gallery arrow took the focus";
    EXPECT_NE(std::find(order.begin(), order.end(), "Canvas/PageBar/Next"), order.end());
    // In play nothing can be redone yet: Redo is dimmed and passed by, Undo too.
    game.Expect("goto 04.Ingame");
    game.Expect("wait 0.6");
    auto play = TabRound(game, 40);
    EXPECT_EQ(std::find(play.begin(), play.end(), "Canvas/Controls/Redo"), play.end()) << "dimmed Redo took the focus";
    EXPECT_EQ(std::find(play.begin(), play.end(), "Canvas/Controls/Undo"), play.end()) << "dimmed Undo took the focus";
    EXPECT_NE(std::find(play.begin(), play.end(), "Canvas/Controls/Mode"), play.end());
}

/// The contrast ratio of two average colours, from their relative luminance.
double Contrast(const testing_support::MeanColour& a, const testing_support::MeanColour& b) {
    auto luminance = [](const testing_support::MeanColour& c) {
        auto channel = [](double v) {
            v /= 255;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FocusJourneyDriverTest, TheFocusRingStandsOutOnTheWhiteOptionsCard) {
    TempDir data;
    SeedPrefs(data.Path(), ReturningPlayer(3));
    DriverSession game(data.Path(), {"--size", "1280x720"});
    game.Expect("goto 04.Ingame");
    game.Expect("wait 0.6");
    ASSERT_TRUE(TabTo(game, "Canvas/Header/Options"));
    game.Expect("key return");
    const std::string row = "Canvas/OptionPanel/Card/BGM";
    ASSERT_EQ(AwaitFocus(game, row), row);
    auto shot = data.Path() / "ring.png";
    game.Expect("shot " + shot.string());
    auto dump = game.Dump(row);
    const auto& r = (*DriverSession::FindNode(dump, row))["rect"];
    int x = int(r[0].get<float>()), y = int(r[1].get<float>()), w = int(r[2].get<float>());
    testing_support::PngPicture picture(shot);
    ASSERT_GT(picture.Width(), 0);
    // The ring lies in the 9 px above the row (three bands of 3 px at 720 px); the card shows further up.
    auto card = picture.Mean(x + w / 4, y - 20, w / 2, 4);
    double best = 0;
    for (int band = 1; band <= 9; ++band)
        best = std::max(best, Contrast(picture.Mean(x + w / 4, y - band, w / 2, 1), card));
    EXPECT_GE(best, 3.0) << "the ring is hard to see on the white card";
}

} // namespace
} // namespace screens::test
