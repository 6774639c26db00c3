// The desktop review prompt: address checks, and a real opener program started with an argument vector.
#include "services/review/DesktopReviewService.h"

#include "Pump.h"
#include "TempFolder.h"
#include "engine/core/UrlLauncher.h"
#include "services/review/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace review;

namespace {

// An opener that writes its argument count and arguments, one a line, then renames the file into place.
std::filesystem::path WriteOpener(const std::filesystem::path& folder) {
    std::filesystem::path script = folder / "opener.sh";
    std::ofstream out(script);
    // The text goes to a .part file first and mv then gives it its final name in the same folder,
    // so the record never appears half written. WaitForRecord relies on this when it takes
    // existence as completion. One argument X gives the record "1\nX\n".
    out << "#!/bin/sh\n"
        << "out='" << (folder / "opened.txt").string() << "'\n"
        << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
        << "mv \"$out.part\" \"$out\"\n";
    // The text must be flushed and the write handle gone before the script is started, since Linux
    // refuses to execute a file that is still open for writing.
    out.close();
    // A file created through ofstream has no execute bit, and without it the launch would fail.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Waits for the detached opener to leave its record (a bounded wait, not a measurement).
std::string WaitForRecord(const std::filesystem::path& file) {
    // At most 1000 waits of 10 ms, so about ten seconds. If the record never appears the stream
    // fails to open and the result is an empty string, which makes the caller's comparison fail.
    for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Launches with an address of the test's choosing, which need not be the one in the service's
// settings. The callback writes to locals by reference, so the answer has to arrive during Pump,
// before this function returns.
ReviewErrorCode Launch(DesktopReviewService& service, const std::string& address) {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    bool answered = false;
    service.LaunchReviewFlow(ReviewInfo{address}, [&](ReviewErrorCode c) {
        code = c;
        answered = true;
    });
    testing_support::Pump();
    // code starts as NoError, so without this check a launch that never answered would look like a
    // success.
    EXPECT_TRUE(answered);
    return code;
}

} // namespace

TEST(ReviewService, OpenableAddresses) {
    struct Case {
        std::string address;
        bool expected;
    };
    // The two accepted rows have an http or https scheme and a host. The refused ones cover a
    // leading dash, other schemes, a missing host, white space and excessive length: the last
    // address has 22 + 3000 = 3022 characters.
    const std::vector<Case> cases = {
        {"https://store.example/app?id=1&x=2", true},
        {"http://store.example/", true},
        {"", false},
        {"--help", false},
        {"-https://x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://store.example/a b", false},
        {"https://store.example/\nnext", false},
        {"https://store.example/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableAddress(c.address), c.expected) << c.address;
}

TEST(ReviewService, RequestNeedsAValidStorePage) {
    struct Case {
        std::string address;
        ReviewErrorCode expected;
    };
    // An empty address and a malformed one must give different codes, so a caller can tell a page
    // that was not set from one that is wrong.
    const std::vector<Case> cases = {
        {"", ReviewErrorCode::PlayStoreNotFound},
        {"not an address", ReviewErrorCode::ErrorRequestingFlow},
        {"https://store.example/app", ReviewErrorCode::NoError},
    };
    for (const Case& c : cases) {
        DesktopReviewService service(DesktopReviewSettings{c.address, "/bin/true"});
        // Empty until the callback runs, which tells "not answered yet" apart from every real
        // code, NoError included.
        std::optional<ReviewErrorCode> code;
        ReviewInfo info;
        service.RequestReviewFlow([&](ReviewErrorCode got, ReviewInfo i) {
            code = got;
            info = i;
        });
        EXPECT_FALSE(code.has_value()) << "the answer comes on a later frame";
        testing_support::Pump();
        EXPECT_EQ(code, c.expected) << c.address;
        // A failed request must hand back no address, so nothing is left that could be launched by
        // mistake.
        EXPECT_EQ(info.address, c.expected == ReviewErrorCode::NoError ? c.address : "");
    }
}

TEST(ReviewService, LaunchPassesTheAddressAsOneArgumentWithoutAShell) {
    testing_support::TempFolder folder;
    std::filesystem::path opener = WriteOpener(folder.Path());
    // A shell would act on the semicolon, dollar sign, ampersand, bar and backticks in this
    // address. The record's count of 1 and unchanged text show that they reached the opener as
    // plain characters of a single argument.
    const std::string address =
        "https://store.example/app?id=1;touch${IFS}" + (folder.Path() / "pwned").string() + "&q=$(touch%20x)|`id`";
    DesktopReviewService service(DesktopReviewSettings{address, opener.string()});
    EXPECT_EQ(Launch(service, address), ReviewErrorCode::NoError);
    EXPECT_EQ(WaitForRecord(folder.Path() / "opened.txt"), "1\n" + address + "\n");
    // Checked after the record has been read, when the opener has certainly run.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(ReviewService, ShowReviewRequestsThenLaunches) {
    testing_support::TempFolder folder;
    std::filesystem::path opener = WriteOpener(folder.Path());
    DesktopReviewService service(DesktopReviewSettings{"https://store.example/review", opener.string()});
    ShowReview(service);
    // One Pump covers both steps, because it also runs actions that are posted by other actions.
    // ShowReview takes no callback here, so the opener's record is the only proof of the launch.
    testing_support::Pump();
    EXPECT_EQ(WaitForRecord(folder.Path() / "opened.txt"), "1\nhttps://store.example/review\n");
}

TEST(ReviewService, LaunchFailures) {
    testing_support::TempFolder folder;
    std::filesystem::path notExecutable = folder.Path() / "plain.txt";
    std::ofstream(notExecutable) << "not a program\n";
    std::filesystem::path opener = WriteOpener(folder.Path());
    struct Case {
        std::string name;
        std::string opener;
        std::string address;
    };
    // The first three rows pair a good address with an unusable opener, the last two a working
    // opener with a refused address, so each row has a single cause of failure.
    const std::vector<Case> cases = {
        {"opener missing", (folder.Path() / "missing").string(), "https://store.example/"},
        {"opener not in PATH", "no-such-opener-program", "https://store.example/"},
        {"opener not executable", notExecutable.string(), "https://store.example/"},
        {"address would read as an option", opener.string(), "--help"},
        {"local file address", opener.string(), "file:///etc/passwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopReviewService service(DesktopReviewSettings{"https://store.example/", c.opener});
        EXPECT_EQ(Launch(service, c.address), ReviewErrorCode::ErrorLaunchingFlow);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "opened.txt"));
}

TEST(ReviewService, ExecFailureIsReportedByTheLauncher) {
    testing_support::TempFolder folder;
    std::filesystem::path broken = folder.Path() / "broken.sh";
    // The file exists and is executable, so only the exec itself can fail, for want of the
    // interpreter. LaunchDetached has to carry that failure back to its caller.
    std::ofstream(broken) << "#!/nonexistent/interpreter\n";
    std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
    EXPECT_FALSE(LaunchDetached({broken.string(), "https://x.example/"}));
    EXPECT_FALSE(LaunchDetached({}));
    EXPECT_TRUE(LaunchDetached({FindProgram("true")}));
}

TEST(ReviewService, SettingsFromTheEnvironment) {
    ::setenv("SUDOKU_STORE_PAGE", "https://store.example/x", 1);
    ::setenv("SUDOKU_URL_OPENER", "my-opener", 1);
    auto settings = DesktopReviewSettings::FromEnvironment();
    EXPECT_EQ(settings.storePageAddress, "https://store.example/x");
    EXPECT_EQ(settings.opener, "my-opener");
    ::unsetenv("SUDOKU_STORE_PAGE");
    ::unsetenv("SUDOKU_URL_OPENER");
    settings = DesktopReviewSettings::FromEnvironment();
    EXPECT_EQ(settings.storePageAddress, "");
    EXPECT_EQ(settings.opener, ""); // the game's one URL launcher
}

TEST(ReviewService, WithoutAnOpenerProgramTheGamesUrlLauncherOpensThePage) {
    std::vector<std::string> opened;
    // The opener is set on the class, not on this service, and refers to the local vector. It has
    // to be replaced before the test ends, which the later SetOpener calls do.
    engine::UrlLauncher::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    DesktopReviewService service(DesktopReviewSettings{"https://store.example/review", ""});
    EXPECT_EQ(Launch(service, "https://store.example/review"), ReviewErrorCode::NoError);
    EXPECT_EQ(Launch(service, "file:///etc/passwd"), ReviewErrorCode::ErrorLaunchingFlow); // never handed on
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/review"});
    // A launcher that fails (no browser) is a failed launch, and so is a build that set none.
    engine::UrlLauncher::SetOpener([](const std::string&) { return false; });
    EXPECT_EQ(Launch(service, "https://store.example/review"), ReviewErrorCode::ErrorLaunchingFlow);
    engine::UrlLauncher::SetOpener(nullptr);
    EXPECT_EQ(Launch(service, "https://store.example/review"), ReviewErrorCode::ErrorLaunchingFlow);
}
