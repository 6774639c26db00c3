// Sign-in against the local auth emulator: provider and anonymous sign-in, refresh, restore, look-up, errors.
#include "services/cloud/AuthClient.h"
#include "services/cloud/Base64Url.h"
#include "services/cloud/UnsignedIdToken.h"
#include "tests/cloud/PeerSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include <thread>

namespace {

using cloud::AuthClient;
using cloud::CloudErrorKind;
using cloud::CloudUser;
using cloud::IdpCredential;
using cloud::Result;

// An AuthClient is signed in, refreshed, restored and signed out against the auth emulator, whose
// settings the fixture obtains before each test. The client's calls are asynchronous, so Wait
// starts one and returns its Result once the callback has come. A successful sign-in shows up in
// three places that have to agree: the Result, CurrentUser and the state listeners. A failed one
// gives an error kind and code and leaves the other two untouched. The parameterised AuthErrorTest
// runs such failures from a table, and the last test searches the captured log for tokens.
class AuthClientTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with settings that
    // were not filled in.
    void SetUp() override { ASSERT_TRUE(cloudtest::PeerSettings(settings)); }

    /// Runs one call and waits for its completion (on the main thread).
    static Result<CloudUser> Wait(const std::function<void(AuthClient::UserCallback)>& call) {
        return cloudtest::Await<CloudUser>(call);
    }

    // Builds the credential a provider would hand over. The same id gives the same account on a
    // second sign-in, so a test that needs a new account must pass a unique one.
    static IdpCredential Profile(const std::string& id, const std::string& name) {
        IdpCredential credential;
        credential.providerId = "playgames.google.com";
        credential.idToken = cloud::MakeUnsignedIdToken(id, name, "demo-test");
        return credential;
    }

    cloud::CloudSettings settings;
};

TEST_F(AuthClientTest, SignInWithProviderCredentialSetsUserAndNotifiesOnce) {
    AuthClient auth(settings);
    // Holds what the listener was told, in order; an empty optional stands for nobody being signed
    // in.
    std::vector<std::optional<CloudUser>> heard;
    auth.AddStateListener([&](const std::optional<CloudUser>& user) { heard.push_back(user); });
    // The emulator can still hold accounts from earlier runs, and a fixed name would then make
    // isNewUser false.
    std::string player = cloudtest::UniqueName("player");

    auto result = Wait([&](auto done) { auth.SignInWithIdp(Profile(player, "Ann Lee"), done); });
    ASSERT_TRUE(result.Ok()) << cloud::Describe(result.Error());
    const CloudUser& user = result.Value();
    EXPECT_FALSE(user.uid.empty());
    EXPECT_EQ(user.providerId, "playgames.google.com");
    EXPECT_EQ(user.displayName, "Ann Lee");
    EXPECT_FALSE(user.isAnonymous);
    EXPECT_TRUE(user.isNewUser);
    ASSERT_TRUE(auth.CurrentUser().has_value());
    EXPECT_EQ(auth.CurrentUser()->uid, user.uid);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].has_value());
    EXPECT_EQ(heard[0]->uid, user.uid);

    // The same player again is the same account, and the unchanged user is not announced again.
    auto again = Wait([&](auto done) { auth.SignInWithIdp(Profile(player, "Ann Lee"), done); });
    ASSERT_TRUE(again.Ok()) << cloud::Describe(again.Error());
    EXPECT_EQ(again.Value().uid, user.uid);
    EXPECT_FALSE(again.Value().isNewUser);
    // isNewUser went from true to false between the two sign-ins, yet the listener stays silent:
    // that flag alone does not count as a change of user.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AuthClientTest, AnonymousSignUpGivesAGuestAccount) {
    AuthClient auth(settings);
    auto result = Wait([&](auto done) { auth.SignInAnonymously(done); });
    ASSERT_TRUE(result.Ok()) << cloud::Describe(result.Error());
    EXPECT_FALSE(result.Value().uid.empty());
    EXPECT_TRUE(result.Value().isAnonymous);
    EXPECT_EQ(result.Value().providerId, "anonymous");
    ASSERT_TRUE(auth.CurrentUser().has_value());
    // A guest has a uid like any other account, and the current user has to be the one the call
    // returned.
    EXPECT_EQ(auth.CurrentUser()->uid, result.Value().uid);
}

TEST_F(AuthClientTest, RefreshKeepsTheUserAndTheIdTokenNamesIt) {
    AuthClient auth(settings);
    auto signedIn = Wait([&](auto done) { auth.SignInWithIdp(Profile(cloudtest::UniqueName("p"), "Bo"), done); });
    ASSERT_TRUE(signedIn.Ok()) << cloud::Describe(signedIn.Error());

    auto refreshed = Wait([&](auto done) { auth.RefreshIdToken(done); });
    ASSERT_TRUE(refreshed.Ok()) << cloud::Describe(refreshed.Error());
    EXPECT_EQ(refreshed.Value().uid, signedIn.Value().uid);
    // The provider and the name have to survive the refresh together with the uid, or a refreshed
    // user would look like a different one.
    EXPECT_EQ(refreshed.Value().providerId, "playgames.google.com");
    EXPECT_EQ(refreshed.Value().displayName, "Bo");

    // IdTokens returns a function, and the second pair of brackets calls it. The token comes back
    // directly as a Result, without a callback.
    Result<std::string> token = auth.IdTokens()();
    ASSERT_TRUE(token.Ok()) << cloud::Describe(token.Error());
    auto dot = token.Value().find('.');
    // Cuts out the middle of the three parts of a JWT. For "h.p.s" the dots are at 1 and 3, so the
    // part starts at 2 and has length 3 - 1 - 1 = 1, which is "p".
    auto payload = cloud::Base64UrlDecode(token.Value().substr(dot + 1, token.Value().find('.', dot + 1) - dot - 1));
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ(nlohmann::json::parse(*payload).value("user_id", ""), signedIn.Value().uid);
}

TEST_F(AuthClientTest, RestoreSessionFromTheKeptRefreshToken) {
    // Shared by the first two clients and outliving the first, so it is the only thing that
    // carries the session over.
    auto store = std::make_shared<cloud::MemoryTokenStore>();
    std::string uid;
    {
        AuthClient first(settings, store);
        auto result = Wait([&](auto done) { first.SignInAnonymously(done); });
        ASSERT_TRUE(result.Ok()) << cloud::Describe(result.Error());
        uid = result.Value().uid;
    }
    ASSERT_TRUE(store->Load().has_value());

    AuthClient second(settings, store);
    // Building a client on a filled store signs nobody in; that takes the call to RestoreSession.
    EXPECT_FALSE(second.CurrentUser().has_value());
    auto restored = Wait([&](auto done) { second.RestoreSession(done); });
    ASSERT_TRUE(restored.Ok()) << cloud::Describe(restored.Error());
    EXPECT_EQ(restored.Value().uid, uid);
    ASSERT_TRUE(second.CurrentUser().has_value());
    EXPECT_EQ(second.CurrentUser()->uid, uid);

    // Without a kept token there is nothing to restore.
    AuthClient third(settings, std::make_shared<cloud::MemoryTokenStore>());
    // An empty store is reported as an error of kind NotSignedIn, not as a success without a user.
    auto none = Wait([&](auto done) { third.RestoreSession(done); });
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.Error().kind, CloudErrorKind::NotSignedIn);
}

TEST_F(AuthClientTest, LookupDescribesTheAccount) {
    AuthClient auth(settings);
    auto signedIn = Wait([&](auto done) { auth.SignInWithIdp(Profile(cloudtest::UniqueName("p"), "Cy"), done); });
    ASSERT_TRUE(signedIn.Ok()) << cloud::Describe(signedIn.Error());

    std::optional<Result<cloud::AccountInfo>> info =
        cloudtest::Await<cloud::AccountInfo>([&](auto done) { auth.Lookup(done); });
    // The assertion has to come before the values are read, because a failed Result holds an error
    // and no account.
    ASSERT_TRUE(info->Ok()) << cloud::Describe(info->Error());
    EXPECT_EQ(info->Value().uid, signedIn.Value().uid);
    EXPECT_EQ(info->Value().displayName, "Cy");
    ASSERT_EQ(info->Value().providers.size(), 1u);
    EXPECT_EQ(info->Value().providers[0], "playgames.google.com");
}

TEST_F(AuthClientTest, SignOutAnnouncesNoUserAndStopsTokens) {
    AuthClient auth(settings);
    std::vector<std::optional<CloudUser>> heard;
    auth.AddStateListener([&](const std::optional<CloudUser>& user) { heard.push_back(user); });
    ASSERT_TRUE(Wait([&](auto done) { auth.SignInAnonymously(done); }).Ok());
    auth.SignOut();
    EXPECT_FALSE(auth.CurrentUser().has_value());
    // One call for the sign-in and one for the sign-out, the second with no user.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].has_value());
    // The token function must stop giving out the old token after the sign-out, even if that token
    // has not expired.
    Result<std::string> token = auth.IdTokens()();
    ASSERT_FALSE(token.Ok());
    EXPECT_EQ(token.Error().kind, CloudErrorKind::NotSignedIn);
}

/// One failing sign-in: what is done, and the error kind and service code expected.
struct AuthErrorCase {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // GoogleTest accepts there, which rules out spaces and hyphens.
    std::string name;
    std::function<void(AuthClient&, AuthClient::UserCallback)> call;
    CloudErrorKind kind;
    // Compared exactly, so a service answer that adds text to its code has to be cut down to the
    // code before it reaches the error.
    std::string code;
    bool emulator = true; ///< false: run with the emulator switched off and no API key
};

/// Names the case in test listings.
void PrintTo(const AuthErrorCase& c, std::ostream* out) { *out << c.name; }

// Takes the settings and Wait from the fixture above and adds the table row, which GetParam
// returns.
class AuthErrorTest : public AuthClientTest, public testing::WithParamInterface<AuthErrorCase> {};

TEST_P(AuthErrorTest, FailsWithTheServiceCodeAndLeavesNoUser) {
    const AuthErrorCase& c = GetParam();
    // A copy, so that a row can switch the emulator off without changing the fixture's settings.
    cloud::CloudSettings used = settings;
    if (!c.emulator) {
        // Both have to go: with a host the client would use the emulator, and with a key it would
        // count as configured.
        used.authEmulatorHost.clear();
        used.apiKey.clear();
    }
    // Starts with an empty store and no user, so a user present at the end could only come from
    // the failed call.
    AuthClient auth(used, std::make_shared<cloud::MemoryTokenStore>());
    int heard = 0;
    auth.AddStateListener([&](const std::optional<CloudUser>&) { ++heard; });
    auto result = Wait([&](auto done) { c.call(auth, done); });
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().kind, c.kind) << cloud::Describe(result.Error());
    EXPECT_EQ(result.Error().code, c.code) << cloud::Describe(result.Error());
    EXPECT_FALSE(auth.CurrentUser().has_value());
    // Zero also shows that adding a listener does not call it at once.
    EXPECT_EQ(heard, 0);
}

// Complete except for the request URI, with a readable token, so that the missing URI is what the
// service complains about.
IdpCredential WithoutRequestUri() {
    IdpCredential credential;
    credential.providerId = "playgames.google.com";
    credential.idToken = cloud::MakeUnsignedIdToken("someone", "Someone", "demo-test");
    credential.requestUri.clear();
    return credential;
}

// Runs the test above once for each row. The rows of kind Service carry codes from the service's
// answer, while NotSignedIn covers a refresh with no session and NotConfigured a client with
// neither emulator nor API key. The function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthErrorTest,
    testing::Values(
        AuthErrorCase{"BadRefreshToken",
                      [](AuthClient& a, auto done) { a.SignInWithRefreshToken("not-a-token", done); },
                      CloudErrorKind::Service, "INVALID_REFRESH_TOKEN"},
        AuthErrorCase{"MissingRequestUri", [](AuthClient& a, auto done) { a.SignInWithIdp(WithoutRequestUri(), done); },
                      CloudErrorKind::Service, "MISSING_REQUEST_URI"},
        AuthErrorCase{"UnreadableIdToken",
                      [](AuthClient& a, auto done) {
                          // The provider is filled in and the token is not a JWT, so the token is
                          // what gets refused.
                          a.SignInWithIdp({"google.com", "garbage", "", "http://localhost"}, done);
                      },
                      CloudErrorKind::Service, "INVALID_IDP_RESPONSE"},
        AuthErrorCase{
            "MissingProvider",
            [](AuthClient& a, auto done) {
                // The opposite case: the token can be read, but the provider is empty.
                a.SignInWithIdp({"", cloud::MakeUnsignedIdToken("x", "X", "demo-test"), "", "http://localhost"}, done);
            },
            CloudErrorKind::Service, "INVALID_CREDENTIAL_OR_PROVIDER_ID"},
        AuthErrorCase{"RefreshWithoutSession", [](AuthClient& a, auto done) { a.RefreshIdToken(done); },
                      CloudErrorKind::NotSignedIn, "NO_USER"},
        AuthErrorCase{"NoApiKeyOutsideEmulator", [](AuthClient& a, auto done) { a.SignInAnonymously(done); },
                      CloudErrorKind::NotConfigured, "MISSING_API_KEY", false}),
    [](const testing::TestParamInfo<AuthErrorCase>& info) { return info.param.name; });

/// The payload part of a JWT: unique to the token (the header part is the same for many).
std::string PayloadOf(const std::string& jwt) {
    // For "h.p.s" this gives "p". A text without a dot comes back whole, since npos + 1 wraps
    // round to 0 and the length becomes npos again.
    auto first = jwt.find('.');
    return jwt.substr(first + 1, jwt.find('.', first + 1) - first - 1);
}

TEST_F(AuthClientTest, NeverLogsTokensEvenWhenTheServiceQuotesThem) {
    // The emulator's answer to a credential without a provider quotes the id token back.
    std::string idToken = cloud::MakeUnsignedIdToken(cloudtest::UniqueName("quoted"), "Q", "demo-test");
    AuthClient auth(settings);
    // GoogleTest allows one capture at a time, so it has to be ended before anything can leave the
    // test. That is why the results are only kept here and checked after the log has been fetched.
    testing::internal::CaptureStderr();
    auto failed = Wait([&](auto done) { auth.SignInWithIdp({"", idToken, "", "http://localhost"}, done); });
    // The same token with a provider succeeds, so the log is searched after a success as well as
    // after failures.
    auto signedIn = Wait([&](auto done) {
        auth.SignInWithIdp({"playgames.google.com", idToken, "", "http://localhost"}, done);
    });
    auto refreshed = Wait([&](auto done) { auth.SignInWithRefreshToken("not-a-token", done); });
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(failed.Ok());
    // The quoted token must be gone from the error's message too, because callers may show or log
    // it.
    EXPECT_EQ(failed.Error().message.find(PayloadOf(idToken)), std::string::npos);
    // These two checks prove that the failures were logged and the capture worked; without them an
    // empty log would pass the searches for tokens.
    EXPECT_NE(log.find("INVALID_CREDENTIAL_OR_PROVIDER_ID"), std::string::npos) << "the failure is logged: " << log;
    EXPECT_NE(log.find("INVALID_REFRESH_TOKEN"), std::string::npos) << "the failure is logged: " << log;
    EXPECT_EQ(log.find(PayloadOf(idToken)), std::string::npos) << "a token reached the log";
    EXPECT_EQ(log.find("not-a-token"), std::string::npos) << "a refresh token reached the log";
    ASSERT_TRUE(signedIn.Ok());
    // The failed refresh sign-in above leaves the earlier session in place, so the client can
    // still give its own token. That one was issued by the service and must be missing from the
    // log as well.
    Result<std::string> token = auth.IdTokens()();
    ASSERT_TRUE(token.Ok());
    EXPECT_EQ(log.find(PayloadOf(token.Value())), std::string::npos);
}

} // namespace
