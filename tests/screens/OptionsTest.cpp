// The options panel in-process: switches, languages and their refetched texts, sign-in, achievements, the terms
// link, the reset confirmation, the panel's animation and the back key.
#include "ScreenHarness.h"

#include "game/screens/gallery/IllustManager.h"
#include "game/screens/options/MainOption.h"
#include "game/screens/options/OptionsLayout.h"
#include "game/screens/terms/DocumentViewer.h"

#include <optional>

namespace screens::test {
namespace {

// The other paths are built from this one. Constants in one source file are initialised in the
// order they are defined, so panel has to stay first.
const std::string panel = "Canvas/Option/Panel";
const std::string column = panel + "/Body/Main";
const std::string lang = panel + "/Body/Lang";
const std::string reset = panel + "/Body/Reset";

class OptionsTest : public ScreenTest {
protected:
    // Records are seeded before Open() so that the scene already finds them when it loads. In the
    // Option record the first two fields are the music and effects switches and the third is the
    // language, so the default gives "1_1_10_0_0_0". The final 0.6 s lets the opening animation
    // finish, so tests can compare resting positions straight away.
    void OpenPanel(int language = 10) {
        Seed("TermsOfService", 0);
        Seed("Hand", 0);
        Seed("Flash", 0);
        Seed("User", "0_5_3");
        Seed("Option", "1_1_" + std::to_string(language) + "_0_0_0");
        Open("02.Main");
        Tap("Canvas/Header/Options");
        Run(0.6f);
    }
    MainOption& Options() { return *MainOption::Instance; }
    std::string Text(std::string_view id) { return game::TextDataResource::GetTextData(id).value_or("<none>"); }
    // Gives the index only when exactly one button is marked. Other counts become a negative
    // number that no index can equal and that still tells the count: -10 for no mark, -12 for two.
    int MarkedLanguage() {
        int marked = -1, count = 0;
        for (int i = 0; i < 7; ++i)
            if (ActiveAt(lang + "/Lang" + std::to_string(i) + "/Select")) marked = i, ++count;
        return count == 1 ? marked : -10 - count;
    }
};

TEST_F(OptionsTest, OpensOnTheMainColumnAndClosesWithASave) {
    OpenPanel();
    EXPECT_TRUE(Options().isOptionOpen);
    EXPECT_FLOAT_EQ(Node(panel).scale.x, 1);
    EXPECT_FLOAT_EQ(engine::UiRuntime::GroupAlpha(Node("Canvas/Option")), 1);
    EXPECT_EQ(Node(column).rect.position, optionpos::columnRest);
    EXPECT_EQ(Node(lang).rect.position, optionpos::subRest);
    EXPECT_EQ(TextOf(panel + "/Title"), Text("OptionTitle"));
    Tap(panel + "/Close");
    Run(0.6f);
    EXPECT_FALSE(Options().isOptionOpen);
    EXPECT_FLOAT_EQ(Node(panel).scale.x, 0);
    // Scale 0 only hides the panel; the group must also stop catching presses, which the tap on
    // the gallery below then proves.
    EXPECT_FALSE(Node("Canvas/Option").Get<engine::CanvasGroup>()->blocksRaycasts);
    Tap("Canvas/Gallery/Next"); // the closed panel lets presses through
    EXPECT_EQ(IllustManager::Instance->currentIllustIndex, 2);
}

// The key comes 0.2 s into the slide to the language list and the reopening 0.1 s into the close,
// so two animations are cut short. A close left running would bring the scale back to 0, and an
// unfinished slide would leave the columns away from their rest positions.
TEST_F(OptionsTest, ReopeningWhileClosingStopsTheCloseAndOpensCleanly) {
    OpenPanel();
    Tap(column + "/Language");
    Run(0.2f);
    Key(engine::Key::Escape);
    Run(0.1f);
    Tap("Canvas/Header/Options");
    Run(0.7f);
    EXPECT_TRUE(Options().isOptionOpen);
    EXPECT_FLOAT_EQ(Node(panel).scale.x, 1);
    EXPECT_FLOAT_EQ(engine::UiRuntime::GroupAlpha(Node("Canvas/Option")), 1);
    EXPECT_EQ(Node(column).rect.position, optionpos::columnRest);
    EXPECT_EQ(Node(lang).rect.position, optionpos::subRest);
}

TEST_F(OptionsTest, SwitchesFollowTheSoundOptions) {
    OpenPanel();
    EXPECT_TRUE(ActiveAt(column + "/Bgm/On"));
    EXPECT_FALSE(ActiveAt(column + "/Bgm/Off"));
    Tap(column + "/Bgm");
    EXPECT_FALSE(UserData::Opiton().isBGMOn());
    EXPECT_FALSE(ActiveAt(column + "/Bgm/On"));
    EXPECT_TRUE(ActiveAt(column + "/Bgm/Off"));
    EXPECT_EQ(TextOf(column + "/Bgm/State"), Text("OptionOff"));
    Tap(column + "/Sfx");
    EXPECT_FALSE(UserData::Opiton().isSFXOn());
    EXPECT_TRUE(ActiveAt(column + "/Sfx/Off"));
    // Both leading fields have gone from 1 to 0 while the language 10 is untouched. The same check
    // after Escape shows that closing does not alter the record again.
    EXPECT_EQ(store->GetString("Option"), "0_0_10_0_0_0"); // each switch is stored at once
    Key(engine::Key::Escape);
    EXPECT_EQ(store->GetString("Option"), "0_0_10_0_0_0");
}

// Unlike the switches, a language choice is held in memory first: after the tap the option reads
// 22 while the store still has 10. Only closing the panel writes "1_1_22_0_0_0".
TEST_F(OptionsTest, JapaneseMarksItsButtonAndEveryTextFollowsAtOnce) {
    OpenPanel();
    Tap(column + "/Language");
    Run(0.6f);
    EXPECT_EQ(MarkedLanguage(), 0);
    Tap(lang + "/Lang6");
    EXPECT_EQ(MarkedLanguage(), 6);
    EXPECT_EQ(UserData::Opiton().language, 22);
    EXPECT_EQ(store->GetString("Option"), "1_1_10_0_0_0");
    const auto& texts = *game::TextDataResource::Instance();
    // Reads the Japanese column of the table directly rather than through Text(), so the expected
    // strings do not depend on the language setting under test.
    auto jp = [&](const char* id) { return texts.Find(id)->textData.jp; };
    EXPECT_EQ(TextOf("Canvas/Gallery/Title"), jp("title1"));
    EXPECT_EQ(TextOf("Canvas/Gallery/Story"), jp("story1"));
    EXPECT_EQ(TextOf(panel + "/Title"), jp("OptionTitle"));
    EXPECT_EQ(TextOf(lang + "/Title"), jp("OptionLanguage"));
    EXPECT_EQ(TextOf(lang + "/Back/Label"), jp("OptionBack"));
    EXPECT_EQ(TextOf("Canvas/Story/Label"), jp("MainStory"));
    EXPECT_EQ(TextOf("Canvas/Gallery/Heading"), jp("MainGallery"));
    Tap(lang + "/Back");
    Run(0.6f);
    EXPECT_EQ(TextOf(panel + "/Terms/Label"), jp("Service"));
    EXPECT_EQ(TextOf(column + "/Bgm/Label"), jp("OptionMusic"));
    Tap(panel + "/Close");
    EXPECT_EQ(store->GetString("Option"), "1_1_22_0_0_0");
}

// Opening the options leaves the unlisted value 6 alone. It is the tap on Language that turns it
// into 10 and marks the first button.
TEST_F(OptionsTest, AnUnknownDeviceLanguageBecomesEnglishWhenThePanelOpens) {
    OpenPanel(6);
    EXPECT_EQ(UserData::Opiton().language, 6);
    Tap(column + "/Language");
    EXPECT_EQ(MarkedLanguage(), 0);
    EXPECT_EQ(UserData::Opiton().language, 10);
}

struct LoginCase {
    // Empty means that no Login record is seeded at all, which differs from a stored -1 or 0.
    std::optional<int> login;
    bool offered; ///< a cloud project is configured
    bool shown;
};

TEST_F(OptionsTest, SignInButtonOnlyWhenOfferedAndNotSignedIn) {
    const LoginCase cases[] = {{std::nullopt, true, true}, {-1, true, true},   {0, true, true},
                               {1, true, false},           {-1, false, false}, {std::nullopt, false, false}};
    for (const auto& c : cases) {
        // Each case needs a fresh game and store, so the fixture is rebuilt by hand; the first
        // pass discards the one gtest has just set up. Hooks and seeds must follow SetUp() and
        // precede OpenPanel().
        TearDown();
        SetUp();
        Hooks().isCloudSignInOffered = [offered = c.offered] { return offered; };
        if (c.login) Seed("Login", *c.login);
        OpenPanel();
        // In the failure message 99 stands for a missing Login record.
        EXPECT_EQ(ActiveAt(column + "/Google"), c.shown) << (c.login ? *c.login : 99) << " offered " << c.offered;
    }
    // A build without the cloud sets no hook at all: no sign-in either.
    TearDown();
    SetUp();
    Seed("Login", -1);
    OpenPanel();
    EXPECT_FALSE(ActiveAt(column + "/Google"));
}

// Login is seeded so that its absence afterwards proves the button removed it, not that it was
// never there.
TEST_F(OptionsTest, SignInForgetsTheChoiceAndGoesToTheTitle) {
    Hooks().isCloudSignInOffered = [] { return true; };
    Seed("Login", -1);
    OpenPanel();
    Tap(column + "/Google");
    EXPECT_FALSE(store->HasKey("Login"));
    EXPECT_TRUE(WaitFor("01.Title"));
}

struct StatusCase {
    // The number handed to the sign-in callback; the other two fields are what the button's
    // CanvasGroup must then show. Only status 1 dims and disables it.
    int status;
    float alpha;
    bool interactable;
};

TEST_F(OptionsTest, AchievementsButtonFollowsTheSignInStatus) {
    const StatusCase cases[] = {{0, 1, true}, {1, 0.5f, false}, {2, 1, true}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // The hook answers at once, inside the call, so the status is already applied when
        // OpenPanel() returns.
        Hooks().checkSignIn = [&c](std::function<void(int)> done) { done(c.status); };
        OpenPanel();
        auto* group = Node(column + "/Achieve").Get<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, c.alpha) << c.status;
        EXPECT_EQ(group->interactable, c.interactable) << c.status;
    }
    // Runs on the screen left by the last case, status 2, where the button is enabled. A disabled
    // case placed last in the table would break this tap.
    Tap(column + "/Achieve");
    EXPECT_EQ(calls.achievements, 1);
}

TEST_F(OptionsTest, TermsOpenInTheGameInTheLanguageAndNoWebPage) {
    const std::pair<int, const char*> cases[] = {{23, "이용약관"}, {10, "Terms of Service"}, {22, "利用規約"}};
    for (auto& [language, heading] : cases) {
        TearDown();
        SetUp();
        OpenPanel(language);
        Tap(panel + "/Terms");
        EXPECT_TRUE(calls.urls.empty()) << language;
        ASSERT_TRUE(DocumentViewer::IsOpen()) << language;
        EXPECT_EQ(DocumentViewer::Instance->Current(), LegalDocument::Terms);
        EXPECT_EQ(TextOf("DocumentViewer/Card/Title"), heading) << language;
        // The length only tells a whole document from an empty or nearly empty one; the heading
        // above is what proves the language.
        EXPECT_GT(TextOf("DocumentViewer/Card/Viewport/Content").size(), 500u) << language;
        // The back key closes the reader and leaves the options panel open.
        Key(engine::Key::Escape);
        EXPECT_FALSE(DocumentViewer::IsOpen());
        EXPECT_TRUE(ActiveAt(column + "/Language")) << language;
    }
}

// The back key does not step from the language list to the main column: it closes everything.
// Reopening must therefore start from the main column, with the list back at its rest position.
TEST_F(OptionsTest, BackKeyInTheLanguagePanelClosesTheWholePanel) {
    OpenPanel();
    Tap(column + "/Language");
    Run(0.6f);
    EXPECT_EQ(Node(lang).rect.position, optionpos::subIn);
    EXPECT_EQ(Node(column).rect.position, optionpos::columnOut);
    EXPECT_FALSE(Node(panel + "/Terms").Get<engine::CanvasGroup>()->interactable);
    Key(engine::Key::Escape);
    Run(0.6f);
    EXPECT_FALSE(Options().isOptionOpen);
    EXPECT_EQ(SceneName(), "02.Main");
    Tap("Canvas/Header/Options");
    Run(0.6f);
    EXPECT_EQ(Node(column).rect.position, optionpos::columnRest);
    EXPECT_EQ(Node(lang).rect.position, optionpos::subRest);
}

// The extra records N0_0 and Color must disappear, and language 30 differs from the default 10 so
// that keeping it can be told from falling back. No is tried first to show that asking alone
// deletes nothing.
TEST_F(OptionsTest, ResetAsksFirstThenLeavesOnlyTheFreshRecords) {
    Seed("N0_0", "1_2_3");
    Seed("Color", 2);
    OpenPanel(30);
    Tap(column + "/Reset");
    Run(0.6f);
    EXPECT_EQ(Node(reset).rect.position, optionpos::subIn);
    EXPECT_TRUE(ActiveAt(reset + "/Anim"));
    EXPECT_EQ(TextOf(reset + "/Question"), Text("OptionReset"));
    Tap(reset + "/No");
    Run(0.6f);
    EXPECT_FALSE(ActiveAt(reset + "/Anim"));
    EXPECT_EQ(Node(column).rect.position, optionpos::columnRest);
    EXPECT_TRUE(store->HasKey("TermsOfService"));
    Tap(column + "/Reset");
    Run(0.6f);
    Tap(reset + "/Yes");
    std::vector<std::string> keys;
    for (auto& [key, value] : store->All())
        keys.push_back(key);
    // The expected keys are in alphabetical order, so the comparison also relies on All() handing
    // them out that way.
    EXPECT_EQ(keys, (std::vector<std::string>{"LoadOld", "Option", "User"}));
    EXPECT_EQ(store->GetString("User"), "0_0_0");
    EXPECT_EQ(UserData::Opiton().language, 30); // the language is kept
    EXPECT_TRUE(WaitFor("01.Title"));
}

} // namespace
} // namespace screens::test
