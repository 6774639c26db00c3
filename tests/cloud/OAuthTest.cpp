// The desktop credential's parts: PKCE (RFC 7636 appendix B), the loopback receiver, the authorisation address.
#include "services/cloud/Base64Url.h"
#include "services/cloud/DesktopCredential.h"
#include "services/cloud/GoogleOAuthFlow.h"
#include "services/cloud/HttpClient.h"
#include "services/cloud/LoopbackReceiver.h"
#include "services/cloud/Pkce.h"
#include "services/cloud/UrlCodec.h"

#include "tests/cloud/PeerSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <set>

namespace {

using namespace std::chrono_literals;
using cloud::CloudErrorKind;

// The 32 octets are 256 bits, which at 6 bits a character make 43 characters without padding. The
// challenge is taken over that encoded text, not over the raw octets.
TEST(Pkce, Rfc7636AppendixBVector) {
    const unsigned char octets[] = {116, 24,  223, 180, 151, 153, 224, 37,  79, 250, 96, 125, 216, 173, 187, 186,
                                    22,  212, 37,  77,  105, 214, 191, 240, 91, 88,  5,  88,  83,  132, 141, 121};
    std::string verifier =
        cloud::Base64UrlEncode(std::string_view(reinterpret_cast<const char*>(octets), sizeof octets));
    EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(cloud::CodeChallengeS256(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

// Each of the 16 turns adds one verifier and one state to the same set, so 32 entries at the end
// mean that none repeated, not even between the two kinds. 43 characters is the shortest verifier
// that RFC 7636 allows.
TEST(Pkce, VerifiersAreFreshAndOfTheAllowedAlphabet) {
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        std::string verifier = cloud::MakeCodeVerifier();
        EXPECT_EQ(verifier.size(), 43u);
        EXPECT_EQ(verifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
                  std::string::npos);
        seen.insert(verifier);
        seen.insert(cloud::MakeOAuthState());
    }
    EXPECT_EQ(seen.size(), 32u);
}

/// One browser request to the receiver and the status it must get.
struct RedirectCase {
    std::string name;
    std::string target; ///< path and query; STATE stands for the expected state
    long status;
};

// Replaces the first STATE only and passes a target without it through unchanged. With state
// "abc", "state=STATEx" becomes "state=abcx".
std::string Fill(std::string target, const std::string& state) {
    if (auto at = target.find("STATE"); at != std::string::npos) target.replace(at, 5, state);
    return target;
}

// Returns the HTTP status, or -1 when no reply came at all. An answer such as 400 still counts as
// a reply here, which lets the tests tell a refusal from a dead connection.
long Get(const std::string& url) {
    auto reply = cloud::PerformHttp(cloud::HttpRequest{"GET", url, "", "", {}}, 5s);
    return reply.Ok() ? reply.Value().status : -1;
}

TEST(LoopbackReceiver, RejectsWrongStateAndOtherRequestsThenTakesTheRightOne) {
    // All of these go to one wait, so the order matters: the valid request must come last because
    // it ends the wait. StatePrefix shows that the state is compared whole, and NoCode that the
    // right state without a code does not end the wait either.
    const std::vector<RedirectCase> cases = {
        {"WrongState", "/?code=stolen&state=not-ours", 400},
        {"NoState", "/?code=stolen", 400},
        {"EmptyState", "/?code=stolen&state=", 400},
        {"StatePrefix", "/?code=stolen&state=STATEx", 400},
        {"OtherPath", "/favicon.ico", 404},
        {"OtherPathWithState", "/elsewhere?code=stolen&state=STATE", 404},
        {"NoCode", "/?state=STATE", 400},
        {"Right", "/?code=the%2Fcode&state=STATE", 200},
    };
    auto receiver = cloud::LoopbackReceiver::Open();
    ASSERT_TRUE(receiver.Ok());
    auto& r = *receiver.Value();
    EXPECT_EQ(r.RedirectUri(), "http://127.0.0.1:" + std::to_string(r.Port()) + "/");
    std::string state = cloud::MakeOAuthState();
    // Get blocks until it is answered, so the receiver has to wait on another thread. The lambda
    // refers to the local state, which must live until the future is collected.
    auto waiting = std::async(std::launch::async, [&] { return r.WaitForCode(state, 30s); });
    for (const auto& c : cases) {
        EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(r.Port()) + Fill(c.target, state)), c.status) << c.name;
    }
    auto code = waiting.get();
    ASSERT_TRUE(code.Ok()) << cloud::Describe(code.Error());
    // The code arrives percent-decoded: %2F in the request has become a slash.
    EXPECT_EQ(code.Value(), "the/code");
}

// The forged request is answered with 400 but does not end the wait, which runs its full 2 s and
// then reports Timeout. The test therefore takes about that long.
TEST(LoopbackReceiver, WrongStateAloneNeverYieldsACode) {
    auto receiver = cloud::LoopbackReceiver::Open();
    ASSERT_TRUE(receiver.Ok());
    auto& r = *receiver.Value();
    auto waiting = std::async(std::launch::async, [&] { return r.WaitForCode("expected", 2s); });
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(r.Port()) + "/?code=stolen&state=forged"), 400);
    auto code = waiting.get();
    ASSERT_FALSE(code.Ok());
    EXPECT_EQ(code.Error().kind, CloudErrorKind::Timeout);
}

// A denial that carries the right state is a valid end of the exchange, so the browser gets 200
// while the waiting side gets an error. The code ACCESS_DENIED sets it apart from a wait that was
// cancelled by the program, which has the same kind.
TEST(LoopbackReceiver, DeniedConsentIsCanceled) {
    auto receiver = cloud::LoopbackReceiver::Open();
    ASSERT_TRUE(receiver.Ok());
    auto& r = *receiver.Value();
    auto waiting = std::async(std::launch::async, [&] { return r.WaitForCode("s1", 30s); });
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(r.Port()) + "/?error=access_denied&state=s1"), 200);
    auto code = waiting.get();
    ASSERT_FALSE(code.Ok());
    EXPECT_EQ(code.Error().kind, CloudErrorKind::Canceled);
    EXPECT_EQ(code.Error().code, "ACCESS_DENIED");
    EXPECT_EQ(cloud::StatusOf(code.Error()), cloud::SignInStatus::Canceled);
}

TEST(GoogleOAuthFlow, AuthorizationAddressCarriesPkceStateAndRedirect) {
    cloud::CloudSettings settings;
    settings.oauthClientId = "123-abc.apps.googleusercontent.com";
    // The challenge and the state hold characters that mean something in a query. Left unencoded,
    // "CHAL&x=1" would be read back as the challenge "CHAL" and an extra parameter x.
    std::string url = cloud::BuildAuthorizationUrl(settings, "http://127.0.0.1:5555/", "CHAL&x=1", "st ate");
    ASSERT_TRUE(url.starts_with(settings.oauthAuthorizeUrl + "?"));
    auto query = cloud::ParseQuery(url.substr(url.find('?') + 1));
    EXPECT_EQ(query["client_id"], settings.oauthClientId);
    EXPECT_EQ(query["redirect_uri"], "http://127.0.0.1:5555/");
    EXPECT_EQ(query["response_type"], "code");
    EXPECT_EQ(query["code_challenge"], "CHAL&x=1");
    EXPECT_EQ(query["code_challenge_method"], "S256");
    EXPECT_EQ(query["state"], "st ate");
    // Uses count, since operator[] would itself insert the missing key.
    EXPECT_EQ(query.count("x"), 0u) << "an unencoded part leaked into the query";
}

TEST(GoogleOAuthFlow, TheFlowSendsItsOwnStateAndChallengeAndHonoursDenial) {
    cloud::CloudSettings settings;
    settings.oauthClientId = "client";
    settings.browserTimeout = 30s;
    std::map<std::string, std::string> seen;
    std::future<std::pair<long, long>> answers;
    // Stands in for the player's browser: a forged answer first, then the player denies consent.
    auto browser = [&](const std::string& url) {
        // The callback runs inside RunGoogleOAuthFlow and fills seen and answers, which are
        // checked after the flow returns.
        seen = cloud::ParseQuery(url.substr(url.find('?') + 1));
        // The requests go out on another thread so that the callback can return without waiting
        // for their replies. The address and the state are copied into the lambda, which keeps it
        // independent of the map.
        answers = std::async(std::launch::async, [redirect = seen["redirect_uri"], state = seen["state"]] {
            long forged = Get(redirect + "?code=forged&state=wrong");
            long denied = Get(redirect + "?error=access_denied&state=" + cloud::UrlEncode(state));
            return std::make_pair(forged, denied);
        });
        return true;
    };
    auto result = cloud::RunGoogleOAuthFlow(settings, browser);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().kind, CloudErrorKind::Canceled) << cloud::Describe(result.Error());
    EXPECT_EQ(seen["code_challenge_method"], "S256");
    // A SHA-256 digest is 32 bytes, so its unpadded base64url form has 43 characters.
    EXPECT_EQ(seen["code_challenge"].size(), 43u);
    EXPECT_TRUE(seen["redirect_uri"].starts_with("http://127.0.0.1:"));
    // The future is valid only if the flow called the browser; get() on an empty one would be
    // undefined.
    ASSERT_TRUE(answers.valid());
    auto [forged, denied] = answers.get();
    EXPECT_EQ(forged, 400);
    EXPECT_EQ(denied, 200);
}

TEST(DesktopCredential, ChoosesProfileInEmulatorModeAndFailsWithNeither) {
    cloud::CloudSettings emulator;
    emulator.projectId = "demo-test";
    // Nothing is started at this address by the test. Setting it selects emulator mode, and the
    // credential has to come without an answer from there.
    emulator.authEmulatorHost = "127.0.0.1:9";
    cloud::DesktopCredentialSource profile(emulator, cloud::LocalProfile{"g123", "Ann"});
    auto credential = profile.ObtainNow();
    ASSERT_TRUE(credential.Ok()) << cloud::Describe(credential.Error());
    EXPECT_EQ(credential.Value().providerId, "playgames.google.com");
    // The token is three parts joined by dots. The first cut drops the header, the next drops
    // everything from the second dot on, and the claims between them remain.
    std::string payload = credential.Value().idToken.substr(credential.Value().idToken.find('.') + 1);
    payload = payload.substr(0, payload.find('.'));
    auto claims = cloud::Base64UrlDecode(payload);
    ASSERT_TRUE(claims.has_value());
    EXPECT_NE(claims->find("\"sub\":\"g123\""), std::string::npos);
    EXPECT_NE(claims->find("\"name\":\"Ann\""), std::string::npos);

    // Outside emulator mode a local profile is no credential, and without a client id nothing is.
    cloud::CloudSettings release;
    release.projectId = "demo-test";
    // The third source shows that emulator mode alone is not enough: with neither a profile nor a
    // client id it fails like the others.
    for (auto& source : {std::make_shared<cloud::DesktopCredentialSource>(release, cloud::LocalProfile{"g1", "A"}),
                         std::make_shared<cloud::DesktopCredentialSource>(release, std::nullopt),
                         std::make_shared<cloud::DesktopCredentialSource>(emulator, std::nullopt)}) {
        auto none = source->ObtainNow();
        ASSERT_FALSE(none.Ok());
        EXPECT_EQ(none.Error().kind, CloudErrorKind::NotConfigured);
        EXPECT_EQ(cloud::StatusOf(none.Error()), cloud::SignInStatus::InternalError);
    }
}

/// A connection to 127.0.0.1:`port` that sends nothing (a local process holding the listener up); -1 when refused.
int IdleConnection(int port) {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    // Succeeds as soon as the system has queued the connection on the listening port, even if
    // nobody has accepted it yet. The caller owns the returned descriptor and must close it.
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

TEST(LoopbackReceiver, IdleConnectionsDoNotHoldUpTheAnswerAndTheFirstValidOneClosesTheListener) {
    auto receiver = cloud::LoopbackReceiver::Open();
    ASSERT_TRUE(receiver.Ok());
    auto& r = *receiver.Value();
    // Four idle connections, more than the wait's whole time if each were served in turn with a long timeout.
    std::vector<int> idle;
    // Made before the wait starts, so these connections are already ahead of the real request when
    // the receiver begins to serve.
    for (int i = 0; i < 4; ++i)
        idle.push_back(IdleConnection(r.Port()));
    auto waiting = std::async(std::launch::async, [&] { return r.WaitForCode("s1", 6s); });
    // Get gives up after 5 s, so the answer must arrive within that time although the idle
    // connections are still open.
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(r.Port()) + "/?code=c1&state=s1"), 200);
    auto code = waiting.get();
    // Closed before the assertions, because a failed ASSERT leaves the test at once and would skip
    // this. Refused connections are -1 and have nothing to close.
    for (int s : idle)
        if (s >= 0) close(s);
    ASSERT_TRUE(code.Ok()) << cloud::Describe(code.Error());
    EXPECT_EQ(code.Value(), "c1");
    EXPECT_FALSE(r.Listening());
    EXPECT_EQ(IdleConnection(r.Port()), -1) << "the port still takes connections after the answer";
}

TEST(LoopbackReceiver, ACancelEndsTheWaitAtOnce) {
    auto receiver = cloud::LoopbackReceiver::Open();
    ASSERT_TRUE(receiver.Ok());
    // Declared before the future, so it is destroyed after it. The future's destructor waits for
    // the thread, which holds a pointer to this signal.
    cloud::CancelSignal cancel;
    auto waiting = std::async(std::launch::async, [&] { return receiver.Value()->WaitForCode("s1", 3min, &cancel); });
    int held = IdleConnection(receiver.Value()->Port());
    // Nothing orders this against the start of the waiting thread: the signal may fire before
    // WaitForCode first looks at it, and the result must be the same.
    cancel.Fire();
    auto code = waiting.get();
    if (held >= 0) close(held);
    ASSERT_FALSE(code.Ok());
    EXPECT_EQ(code.Error().kind, CloudErrorKind::Canceled);
    EXPECT_EQ(code.Error().code, "CANCELLED");
}

TEST(DesktopCredential, QuittingDuringTheBrowserSignInEndsItsWait) {
    cloud::CloudSettings settings;
    settings.projectId = "demo-test";
    settings.oauthClientId = "client";
    settings.browserTimeout = 3min;
    // The result and the promise stand outside the block because the callbacks refer to them, and
    // the result may be delivered after the source is gone.
    std::optional<cloud::Result<cloud::IdpCredential>> result;
    std::promise<void> opened;
    {
        // The player never comes back from the browser; the game quits.
        cloud::DesktopCredentialSource source(settings, std::nullopt, [&](const std::string&) {
            opened.set_value();
            return true;
        });
        source.Obtain([&](const cloud::Result<cloud::IdpCredential>& r) { result = r; });
        // Holds the block open until the browser step has been reached. Leaving it then destroys
        // the source in the middle of the sign-in, which plays the part of quitting.
        opened.get_future().wait();
    }
    // The source no longer exists here, yet its callback must still arrive, and well before the 3
    // minutes of the browser time-out.
    ASSERT_TRUE(cloudtest::PumpUntil([&] { return result.has_value(); }));
    ASSERT_FALSE(result->Ok());
    EXPECT_EQ(result->Error().kind, CloudErrorKind::Canceled) << cloud::Describe(result->Error());
    EXPECT_EQ(result->Error().code, "CANCELLED");
}

} // namespace
