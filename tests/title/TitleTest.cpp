// The title screen under the driver: first choice, guest path, returning player, labels, the sign-in countdown.
#include "DriverSession.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;

namespace {
const nlohmann::json& Node(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json missing = {{"active", false}, {"visible", false}, {"text", nullptr}, {"alpha", 0}};
    auto* node = DriverSession::FindNode(dump, path);
    return node ? *node : missing;
}

bool Visible(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["visible"].get<bool>(); }
bool Active(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["active"].get<bool>(); }

TEST(TitleTest, AFirstVisitOffersBothChoicesAndTheGuestGoesOnWithoutTheCloud) {
    TempDir data;
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    auto choice = game.Dump();
    EXPECT_TRUE(Visible(choice, "Canvas/LoginPanel/GoogleLogin"));
    EXPECT_FALSE(Active(choice, "Canvas/TopStartButton/StartButton"));
    EXPECT_FALSE(choice["prefs"].contains("Login"));
    game.Expect("tap Canvas/LoginPanel/GuestLogin");
    game.Expect("wait 0.6");
    auto ready = game.Dump();
    EXPECT_EQ(ready["prefs"]["Login"], -1);
    EXPECT_TRUE(Active(ready, "Canvas/TopStartButton/StartButton"));
    EXPECT_FALSE(Visible(ready, "Canvas/LoginPanel/GoogleLogin"));
    // The start button counts on press-down.
    game.Expect("down Canvas/TopStartButton/StartButton");
    game.Expect("waitfor 02.Main");
}

struct LabelCase {
    int language;
    const char* google;
    const char* guest;
};

TEST(TitleTest, LoginLabelsAreKoreanOnlyForKorean) {
    const LabelCase cases[] = {
        {23, "구글\n로그인", "게스트"}, {10, "Google\nLogin", "Guest"}, {22, "Google\nLogin", "Guest"}};
    for (const auto& c : cases) {
        TempDir data;
        SeedPrefs(
            data.Path(),
            {{"Option", "1_1_" + std::to_string(c.language) + "_0_0_0"}, {"User", "0_5_0"}, {"TermsOfService", 1}});
        DriverSession game(data.Path());
        game.Expect("waitfor 01.Title");
        auto dump = game.Dump();
        EXPECT_EQ(Node(dump, "Canvas/LoginPanel/GoogleLogin/Label")["text"], c.google) << c.language;
        EXPECT_EQ(Node(dump, "Canvas/LoginPanel/GuestLogin/Label")["text"], c.guest) << c.language;
    }
}

TEST(TitleTest, AReturningPlayerGetsTheStartButtonAfterTheEntrance) {
    TempDir data;
    SeedPrefs(data.Path(), {{"Login", -1}, {"TermsOfService", 1}});
    DriverSession game(data.Path());
    game.Expect("waitfor 01.Title");
    game.Expect("wait 1.4");
    auto during = game.Dump();
    EXPECT_FALSE(Active(during, "Canvas/TopStartButton/StartButton"));
    EXPECT_FALSE(Visible(during, "Canvas/LoginPanel/GoogleLogin"));
    game.Expect("wait 0.2");
    auto after = game.Dump();
    EXPECT_TRUE(Active(after, "Canvas/TopStartButton/StartButton"));
    EXPECT_FALSE(Visible(after, "Canvas/LoginPanel/GoogleLogin")); // never shown
    EXPECT_EQ(after["prefs"]["Login"], -1);
}

TEST(TitleTest, ASignInThatNeverFinishesCountsDownAndPlaysOnAsAGuest) {
    // No sign-in service configured: the sign-in cannot finish (the local emulators may be running for others).
    unsetenv("FIREBASE_AUTH_EMULATOR_HOST");
    unsetenv("FIRESTORE_EMULATOR_HOST");
    TempDir data;
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    game.Expect("wait 1.05");
    EXPECT_EQ(Node(game.Dump(), "Canvas/LoadingPanel/Countdown")["text"], "(20)");
    game.Expect("wait 10");
    EXPECT_EQ(Node(game.Dump(), "Canvas/LoadingPanel/Countdown")["text"], "(10)");
    game.Expect("wait 10");
    auto last = game.Dump();
    EXPECT_EQ(Node(last, "Canvas/LoadingPanel/Countdown")["text"], "(0)");
    EXPECT_EQ(last["prefs"]["Login"], -1); // written as the countdown ends
    EXPECT_FALSE(Active(last, "Canvas/TopStartButton/StartButton"));
    game.Expect("wait 1.05"); // about 22 s after the press
    auto ready = game.Dump();
    EXPECT_EQ(ready["prefs"]["Login"], -1);
    EXPECT_TRUE(Active(ready, "Canvas/TopStartButton/StartButton"));
}
} // namespace
