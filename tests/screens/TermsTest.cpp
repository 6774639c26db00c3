// The terms popup in-process: the start button follows both boxes, accept-all, the links by language, leaving.
#include "ScreenHarness.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/main/ScreenStyle.h"
#include "game/screens/terms/CustomButton.h"
#include "game/screens/terms/DocumentViewer.h"

namespace screens::test {
namespace {

// Opens the terms scene with seeded preferences, taps its nodes by path, and reads back both the
// widgets and the stored acceptance. The two boxes gate the start button, while accept-all ticks
// them and stores the record in one press; both ways lead to the title scene. The links put a
// reader over the popup, which must leave the boxes and the scene as they were. Seeding comes
// before the scene is opened, so the popup finds its language in the store.
const std::string popup = "Canvas/SafeArea/Popup";

class TermsTest : public ScreenTest {
protected:
    // The language code is the third field of the option record. A failed ASSERT here returns from
    // this helper alone, so the calling test still goes on.
    void OpenTerms(int language = 10) {
        Seed("Option", "1_1_" + std::to_string(language) + "_0_0_0");
        Seed("User", "0_5_0");
        Open("+GDPR");
        ASSERT_EQ(SceneName(), "+GDPR");
    }
    bool StartTakesPresses() { return Node(popup + "/Gamestart").Get<CustomButton>()->IsInteractable(); }
    bool Ticked(const char* box) { return Node(popup + "/" + box + "Toggle").Get<engine::Toggle>()->isOn; }
};

TEST_F(TermsTest, LabelsComeFromTheTextTable) {
    OpenTerms();
    auto text = [](const char* id) { return game::TextDataResource::GetTextData(id).value_or("<none>"); };
    EXPECT_EQ(TextOf(popup + "/ServiceToggle/Label"), text("Service"));
    EXPECT_EQ(TextOf(popup + "/PrivacyToggle/Label"), text("Privacy"));
    EXPECT_EQ(TextOf(popup + "/Accept/Label"), text("Accept"));
    EXPECT_EQ(TextOf(popup + "/Gamestart/Label"), text("Gamestart"));
    EXPECT_FALSE(Ticked("Service"));
    EXPECT_FALSE(Ticked("Privacy"));
    EXPECT_FALSE(StartTakesPresses());
}

TEST_F(TermsTest, TheNightSkyCoversTheWindowInsteadOfStretching) {
    OpenTerms();
    const engine::Image& sky = *Node("Canvas/Background").Get<engine::Image>();
    EXPECT_EQ(sky.sprite, "art/ui/bg-night");
    EXPECT_TRUE(sky.cover);
}

TEST_F(TermsTest, StartTakesPressesExactlyWhileBothBoxesAreTicked) {
    OpenTerms();
    // Each step taps one box; the start button's state after it.
    const std::pair<const char*, bool> steps[] = {
        {"Service", false}, {"Privacy", true},  {"Service", false},
        {"Service", true},  {"Privacy", false}, {"Privacy", true},
    };
    // Follows the table with both boxes starting empty: Service alone is not enough, Privacy
    // completes the pair, and from then on clearing either box disables the button until it is
    // ticked again.
    for (auto& [box, enabled] : steps) {
        Tap(popup + "/" + box + "Toggle");
        EXPECT_EQ(StartTakesPresses(), enabled) << "after " << box;
    }
    // One call per tap: the six taps include ticks as well as unticks.
    EXPECT_EQ(calls.Count("Button"), 6);
    EXPECT_FALSE(store->HasKey("TermsOfService"));
    Tap(popup + "/Gamestart");
    // The stored value for acceptance is 0, so the fallback must be something else: -1 would mean
    // that the key was never written.
    EXPECT_EQ(store->GetInt("TermsOfService", -1), 0);
    EXPECT_TRUE(WaitFor("01.Title"));
}

TEST_F(TermsTest, ADisabledStartDoesNothing) {
    OpenTerms();
    Tap(popup + "/ServiceToggle");
    Tap(popup + "/Gamestart");
    // Gives a delayed scene change time to happen before the scene name is checked.
    Run(1);
    EXPECT_EQ(SceneName(), "+GDPR");
    EXPECT_FALSE(store->HasKey("TermsOfService"));
}

TEST_F(TermsTest, AcceptAllTicksBothRecordsAndFadesOut) {
    OpenTerms();
    Tap(popup + "/Accept");
    // Read before the fade is run, so the record must not depend on the popup having finished
    // fading.
    EXPECT_EQ(store->GetInt("TermsOfService", -1), 0);
    EXPECT_TRUE(Ticked("Service"));
    EXPECT_TRUE(Ticked("Privacy"));
    EXPECT_TRUE(StartTakesPresses());
    EXPECT_EQ(calls.Count("Button"), 3); // the press, then each box that changed
    Run(0.3f);
    // The popup node must still exist here, so its alpha is read before WaitFor lets the scene
    // change.
    EXPECT_FLOAT_EQ(Node(popup).Get<engine::CanvasGroup>()->alpha, 0);
    EXPECT_TRUE(WaitFor("01.Title"));
}

// An expected text is the heading, a bar and the beginning of the first line. Code 6 expects the
// same English texts as code 10, which covers the fallback for a language without its own
// documents.
TEST_F(TermsTest, LinksOpenTheTextsInTheGameAndLeaveTheBoxes) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {23, "이용약관|스도쿠: 달을 향하여는", "개인정보 처리방침|이 방침은"},
        {10, "Terms of Service|Sudoku: Towards the Moon is", "Privacy Policy|This policy says"},
        {30, "Условия использования|«Судоку: Навстречу луне»", "Политика конфиденциальности|Здесь сказано"},
        {6, "Terms of Service|Sudoku: Towards the Moon is", "Privacy Policy|This policy says"},
    };
    // The card shows the heading; the scrolling text holds the rest.
    auto body = [this] {
        std::string text = TextOf("DocumentViewer/Card/Viewport/Content");
        // Guards against a document that holds little more than its first line, which the prefix
        // comparison alone would accept.
        EXPECT_GT(text.size(), 500u);
        // Without a line break `find` gives npos and `substr` then keeps the whole text.
        return TextOf("DocumentViewer/Card/Title") + "|" + text.substr(0, text.find('\n'));
    };
    for (auto& [language, terms, privacy] : cases) {
        TearDown();
        SetUp();
        OpenTerms(language);
        Tap(popup + "/ServiceLink");
        ASSERT_TRUE(DocumentViewer::IsOpen()) << language;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with `terms`.
        EXPECT_EQ(body().rfind(terms, 0), 0u) << language;
        // From one text to the other inside the reader, then closed.
        Tap("DocumentViewer/Card/Other");
        EXPECT_EQ(body().rfind(privacy, 0), 0u) << language;
        Tap("DocumentViewer/Card/Close");
        EXPECT_FALSE(DocumentViewer::IsOpen());
        Tap(popup + "/PrivacyLink");
        EXPECT_EQ(body().rfind(privacy, 0), 0u) << language;
        Key(engine::Key::Escape);
        EXPECT_FALSE(DocumentViewer::IsOpen());
        EXPECT_TRUE(calls.urls.empty()) << language; // no web page
        EXPECT_FALSE(Ticked("Service"));
        EXPECT_FALSE(Ticked("Privacy"));
        EXPECT_EQ(SceneName(), "+GDPR");
    }
}

TEST_F(TermsTest, TheStartButtonTintsItsIconWithIt) {
    OpenTerms();
    auto* icon = Node(popup + "/Gamestart/Icon").Get<engine::Image>();
    auto* button = Node(popup + "/Gamestart").Get<CustomButton>();
    // The tint multiplies the icon's own colour, so the expected alpha is the product of the
    // disabled alpha and the base alpha.
    EXPECT_FLOAT_EQ(icon->color.a, button->colors.disabled.a * style::cream.a);
    Tap(popup + "/Accept");
    EXPECT_FLOAT_EQ(icon->color.a, 1);
}

} // namespace
} // namespace screens::test
