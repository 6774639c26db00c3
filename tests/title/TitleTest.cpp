// The title screen under the driver: sign-in offered only where configured, guest path, returning player, labels,
// a failed sign-in said at once, the countdown of one that hangs.
#include "DriverSession.h"
#include "PngPicture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testing_support::DriverSession;
using testing_support::SeedPrefs;
using testing_support::TempDir;
using testing_support::UseCloudSettingsFile;
using testing_support::UseNoCloudProject;

namespace {
// Plays the title screen through driver commands and checks dumps of its nodes and stored
// preferences. Each test first prepares a fresh data folder, the cloud settings and any saved
// preferences, and only then starts the session, so that the game finds them in place. After
// waiting for the scene and its entrance, the test taps buttons and reads a new dump, since an old
// one does not change. Sign-in failures are produced by a local port that either refuses
// connections or accepts them and stays silent. A node absent from the dump reads as inactive and
// invisible instead of ending the test.
const nlohmann::json& Node(const nlohmann::json& dump, const std::string& path) {
    // Static, so the returned reference outlives the call; a reference to a found node lives only
    // as long as its dump. There is no "rect" here, so the node must exist before its rectangle is
    // read.
    static const nlohmann::json missing = {{"active", false}, {"visible", false}, {"text", nullptr}, {"alpha", 0}};
    auto* node = DriverSession::FindNode(dump, path);
    return node ? *node : missing;
}

// False can mean a hidden node or a path that does not exist, so a mistyped path would satisfy an
// EXPECT_FALSE.
bool Visible(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["visible"].get<bool>(); }
bool Active(const nlohmann::json& dump, const std::string& path) { return Node(dump, path)["active"].get<bool>(); }

/// A configured cloud project, as a player writes it in the settings file.
const char* const kProjectFile = "# my cloud project\nproject-id = demo-title\napi-key = key-1\n"
                                 "oauth-client-id = 1234.apps.example\n";
// Compared in full with the message on screen, and polled for in the last test: a change of the
// shipped wording has to be made here too.
const char* const kFailedText = "Sign-in failed. You can play as a guest and try again later from the options.";

/// A local TCP port: `listening` keeps a socket that takes connections and never answers; otherwise the port is
/// closed again, so connecting to it is refused at once.
class LocalPort {
public:
    explicit LocalPort(bool listening) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in `address` is still 0, which asks the system for any free one; `getsockname`
        // then reads back the number chosen. A fixed number could clash with another program or a
        // parallel test.
        bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        if (listening) {
            // Nothing calls `accept`: the system completes the connection from the backlog by
            // itself, so the client is connected and then waits for an answer.
            listen(fd, 8);
        } else {
            close(fd);
            // Tells the destructor that there is nothing left to close; the same descriptor number
            // may belong to something else by then.
            fd = -1;
        }
    }
    ~LocalPort() {
        if (fd >= 0) close(fd);
    }
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(port); }

private:
    int fd = -1;
    int port = 0;
};

TEST(TitleTest, WithoutACloudProjectOnlyGuestPlayIsOffered) {
    TempDir data;
    UseNoCloudProject(data.Path() / "config");
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    // Well past the entrance: the returning player's test finds the start button missing after 1.4
    // seconds and present after 1.6.
    game.Expect("wait 2.1");
    auto choice = game.Dump();
    EXPECT_FALSE(Active(choice, "Canvas/LoginPanel/GoogleLogin"));
    EXPECT_TRUE(Visible(choice, "Canvas/LoginPanel/GuestLogin"));
    // The guest button stands alone in the middle of the panel.
    auto panel = Node(choice, "Canvas/LoginPanel")["rect"];
    auto guest = Node(choice, "Canvas/LoginPanel/GuestLogin")["rect"];
    // A rect is x, y, width, height, so the centre is x + width / 2: a panel at 40, 460 wide, and
    // a button at 170, 200 wide, both centre on 270.
    EXPECT_NEAR(guest[0].get<double>() + guest[2].get<double>() / 2,
                panel[0].get<double>() + panel[2].get<double>() / 2, 1.0);
    // The button must also refuse a tap, not just be reported inactive.
    EXPECT_NE(game.Command("tap Canvas/LoginPanel/GoogleLogin"), "ok");
    game.Expect("tap Canvas/LoginPanel/GuestLogin");
    game.Expect("wait 0.6");
    EXPECT_TRUE(Active(game.Dump(), "Canvas/TopStartButton/StartButton"));
}

TEST(TitleTest, TheGuestButtonKeepsItsStraightSides) {
    // The card is drawn nine-sliced: as wide at a quarter, half and three quarters of its height (a stretched pill
    // bowed like a barrel, 291, 347 and 271 px).
    TempDir data;
    UseNoCloudProject(data.Path() / "config");
    DriverSession game(data.Path(), {"--scene", "01.Title", "--size", "540x960"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    // `auto` makes a copy of the rectangle, which is needed because the dump is a temporary that
    // ends with this statement.
    auto guest = Node(game.Dump(), "Canvas/LoginPanel/GuestLogin")["rect"];
    const auto shot = data.Path() / "title.png";
    game.Expect("shot " + shot.string());
    testing_support::PngPicture picture(shot);
    // An unread picture would give brightness 0 everywhere, so measuring it would be pointless.
    ASSERT_GT(picture.Width(), 0);
    // The rectangle's numbers are used directly as pixel positions in the saved picture.
    const int x0 = int(guest[0].get<double>()), w = int(guest[2].get<double>());
    const int y0 = int(guest[1].get<double>()), h = int(guest[3].get<double>());
    std::vector<int> widths;
    for (double share : {0.25, 0.5, 0.75}) {
        const int y = y0 + int(h * share);
        int first = -1, last = -1;
        // The scan starts and ends 20 pixels outside the button, so an edge that bulges beyond it
        // is measured too.
        for (int x = x0 - 20; x < x0 + w + 20; ++x) {
            // A 1 by 1 mean is a single pixel. The width runs from the first bright pixel to the
            // last, so darker ones between them, such as those of a label, do not shorten it: 100
            // to 299 gives 200.
            if (picture.Mean(x, y, 1, 1).Brightness() < 200) continue;
            if (first < 0) first = x;
            last = x;
        }
        widths.push_back(last - first + 1);
    }
    // The bowed shape described above would miss by 56 and 76 pixels.
    EXPECT_NEAR(widths[0], widths[1], 2);
    EXPECT_NEAR(widths[2], widths[1], 2);
    // Also catches a card that was not found: with no bright pixel, `first` and `last` stay -1,
    // each width comes out as 1, and the two comparisons above would pass.
    EXPECT_GE(widths[1], w * 9 / 10) << "the card fills its button";
}

TEST(TitleTest, ABrokenSettingsFileOffersOnlyGuestPlay) {
    TempDir data;
    // The last line departs from the "key = value" form of `kProjectFile`, in the key a project
    // cannot do without.
    UseCloudSettingsFile(data.Path() / "config", "api-key = key-1\noauth-client-id = 1234\nproject id: demo\n");
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    EXPECT_FALSE(Active(game.Dump(), "Canvas/LoginPanel/GoogleLogin"));
}

TEST(TitleTest, AFirstVisitOffersBothChoicesAndTheGuestGoesOnWithoutTheCloud) {
    TempDir data;
    UseCloudSettingsFile(data.Path() / "config", kProjectFile);
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    auto choice = game.Dump();
    EXPECT_TRUE(Visible(choice, "Canvas/LoginPanel/GoogleLogin"));
    EXPECT_FALSE(Active(choice, "Canvas/TopStartButton/StartButton"));
    // Nothing is stored until the player chooses; the guest's choice below then stores -1.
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

TEST(TitleTest, AReturningPlayerWhoseSessionIsGoneIsOfferedSignInAgain) {
    struct Case {
        const char* name;
        std::optional<int> login;
        bool project;
        bool signInOffered; ///< the sign-in buttons instead of the start button
    };
    // Sign-in is offered again only when `Login` is 0 or 1 and a project is configured. A guest,
    // or a player without a project, gets the start button at once.
    const Case cases[] = {
        {"signed in and loaded, no session kept", 1, true, true},
        {"signed in, load unfinished, no session kept", 0, true, true},
        {"guest", -1, true, false},
        {"signed in once, no cloud project now", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the preferences written by one out of the next.
        TempDir data;
        if (c.project)
            UseCloudSettingsFile(data.Path() / "config", kProjectFile);
        else
            UseNoCloudProject(data.Path() / "config");
        // The dereference needs a value, and each case above gives one.
        SeedPrefs(data.Path(), {{"TermsOfService", 1}, {"User", "0_5_3"}, {"Login", *c.login}});
        // Started without "--scene", so the game finds its own way to the title.
        DriverSession game(data.Path());
        game.Expect("waitfor 01.Title");
        game.Expect("wait 2.1");
        auto title = game.Dump();
        // The start button and the sign-in choice exclude each other, so each case checks both.
        EXPECT_EQ(Active(title, "Canvas/TopStartButton/StartButton"), !c.signInOffered);
        EXPECT_EQ(Visible(title, "Canvas/LoginPanel/GoogleLogin"), c.signInOffered);
        if (c.signInOffered) {
            // The player may also go on as a guest from there.
            game.Expect("tap Canvas/LoginPanel/GuestLogin");
            game.Expect("wait 0.6");
            EXPECT_TRUE(Active(game.Dump(), "Canvas/TopStartButton/StartButton"));
        }
    }
}

struct LabelCase {
    int language;
    const char* google;
    const char* guest;
};

TEST(TitleTest, LoginLabelsAreKoreanOnlyForKorean) {
    // 23 is Korean. The other two numbers must both give the English labels, whatever language
    // they select elsewhere.
    const LabelCase cases[] = {
        {23, "구글\n로그인", "게스트"}, {10, "Google\nLogin", "Guest"}, {22, "Google\nLogin", "Guest"}};
    for (const auto& c : cases) {
        TempDir data;
        UseCloudSettingsFile(data.Path() / "config", kProjectFile);
        // The language is the third field of "Option", as in "1_1_23_0_0_0".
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
    // This wait and the next bracket the moment the button appears, between 1.4 and 1.6 seconds. A
    // change to the length of the entrance has to move both.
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

TEST(TitleTest, AFailedSignInIsSaidAtOnceInThePlayersLanguage) {
    struct Case {
        int language;
        const char* message;
    };
    const Case cases[] = {{10, kFailedText},
                          {23, "로그인에 실패했습니다. 게스트로 플레이하고 나중에 옵션에서 다시 시도할 수 있어요."}};
    for (const auto& c : cases) {
        TempDir data;
        LocalPort refused(false);
        UseNoCloudProject(data.Path() / "config");
        // The settings name no project, so this address alone makes the sign-in button available.
        // It must be set before the session starts.
        setenv("FIREBASE_AUTH_EMULATOR_HOST", refused.HostPort().c_str(), 1); // configured, but nobody answers
        SeedPrefs(data.Path(), {{"Option", "1_1_" + std::to_string(c.language) + "_0_0_0"}, {"TermsOfService", 1}});
        DriverSession game(data.Path(), {"--scene", "01.Title", "--realtime"});
        game.Expect("waitfor 01.Title");
        game.Expect("wait 2.1");
        game.Expect("tap Canvas/LoginPanel/GoogleLogin");
        // Enough for a refused connection to come back as an error. The sign-in must have given up
        // by now, well before its countdown of about twenty seconds could run out.
        game.Expect("wait 1.5");
        auto said = game.Dump();
        EXPECT_EQ(Node(said, "Canvas/LoadingPanel/Message")["text"], c.message) << c.language;
        EXPECT_EQ(Node(said, "Canvas/LoadingPanel/Countdown")["text"], "") << c.language; // no countdown
        // A failed sign-in leaves the same value as choosing to play as a guest, which is why the
        // start button follows once the message has been shown.
        EXPECT_EQ(said["prefs"]["Login"], -1);
        game.Expect("wait 3.2");
        EXPECT_TRUE(Active(game.Dump(), "Canvas/TopStartButton/StartButton")) << c.language;
    }
}

TEST(TitleTest, ASignInThatHangsCountsDownInGameTime) {
    TempDir data;
    // Declared before the session and so destroyed after it: closing the port while the game still
    // runs could turn the hang into an error.
    LocalPort silent(true); // takes the connection and never answers
    UseNoCloudProject(data.Path() / "config");
    setenv("FIREBASE_AUTH_EMULATOR_HOST", silent.HostPort().c_str(), 1);
    // Fixed frames: the countdown follows the game's clock, whatever the machine's speed.
    DriverSession game(data.Path(), {"--scene", "01.Title"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    // The extra 0.05 keeps the readings off the whole seconds, where the number changes: about
    // 1.05 seconds after the tap it shows 20, and one second later 19.
    game.Expect("wait 1.05");
    auto waiting = game.Dump();
    EXPECT_EQ(Node(waiting, "Canvas/LoadingPanel/Countdown")["text"], "(20)");
    EXPECT_EQ(Node(waiting, "Canvas/LoadingPanel/Message")["text"], "Signing in…");
    // While the outcome is open, no choice may be stored.
    EXPECT_FALSE(waiting["prefs"].contains("Login"));
    game.Expect("wait 1");
    EXPECT_EQ(Node(game.Dump(), "Canvas/LoadingPanel/Countdown")["text"], "(19)");
}

TEST(TitleTest, ASignInThatHangsSaysItFailedOnceTheCallRunsOutOfTime) {
    TempDir data;
    LocalPort silent(true); // takes the connection and never answers: the call runs into its deadline
    UseNoCloudProject(data.Path() / "config");
    setenv("FIREBASE_AUTH_EMULATOR_HOST", silent.HostPort().c_str(), 1);
    // The call's deadline is the network's real time: the frames keep pace with the clock, and the test waits
    // for the outcome instead of for a number of seconds.
    DriverSession game(data.Path(), {"--scene", "01.Title", "--realtime"});
    game.Expect("waitfor 01.Title");
    game.Expect("wait 2.1");
    game.Expect("tap Canvas/LoginPanel/GoogleLogin");
    std::string message;
    // At most 60 steps of 0.5, about 30 seconds, which leaves room beyond the twenty-second
    // countdown; the loop ends as soon as the message appears. If it does not, the check below
    // reports the last text seen.
    for (int i = 0; i < 60 && message != kFailedText; ++i) {
        game.Expect("wait 0.5");
        message = Node(game.Dump(), "Canvas/LoadingPanel/Message")["text"].get<std::string>();
    }
    EXPECT_EQ(message, kFailedText);
    EXPECT_EQ(game.Dump()["prefs"]["Login"], -1);
    bool started = false;
    // The message stays for a while before the start button comes, so this polls again, for up to
    // 10 seconds.
    for (int i = 0; i < 20 && !started; ++i) {
        game.Expect("wait 0.5");
        started = Active(game.Dump(), "Canvas/TopStartButton/StartButton");
    }
    EXPECT_TRUE(started);
}
} // namespace
