// Settings and the small codecs: host checks, environment overrides, user ids, URL encoding, base64url.
#include "services/cloud/Base64Url.h"
#include "services/cloud/CloudSettings.h"
#include "services/cloud/UrlCodec.h"
#include "services/cloud/UserId.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

namespace {

// Checks the input rules of the cloud settings and their codecs, mostly as tables of accepted and
// rejected text. The environment cases run through a fixture that clears the relevant variables,
// lets the test set its own, and puts the earlier values back. The codec tests compare exact
// output and feed malformed input to the decoders.
TEST(CloudSettings, HostPortTable) {
    // Both port limits are probed: 0 and 65536 are rejected. An IPv6 host needs its closing
    // bracket, so "[::1:80" fails.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"127.0.0.1:9099", true},      {"localhost:8080", true}, {"[::1]:8080", true},    {"example.com:443", true},
        {"127.0.0.1", false},          {":9099", false},         {"127.0.0.1:0", false},  {"127.0.0.1:65536", false},
        {"127.0.0.1:99999999", false}, {"host/path:80", false},  {"user@host:80", false}, {"host:80/x", false},
        {"ho st:80", false},           {"[::1:80", false},       {"host:8a", false},      {"", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(cloud::IsValidHostPort(text), ok) << text;
}

/// One environment and what the settings make of it.
struct EnvCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> env;
    bool valid;
    // Expected values also hold for invalid cases: a rejected host or project id stays in the
    // settings, and only configError reports it.
    std::string authHost, documentHost, projectId;
};

/// Names the case in test listings.
void PrintTo(const EnvCase& c, std::ostream* out) { *out << c.name; }

class SettingsEnvTest : public testing::TestWithParam<EnvCase> {
protected:
    // Each value is copied before unsetenv, because the pointer from getenv may not outlive the
    // change.
    void SetUp() override {
        for (const char* name : names) {
            if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
            unsetenv(name);
        }
    }
    // Clearing comes first, so a variable that a case set but that was absent before ends up
    // absent again.
    void TearDown() override {
        for (const char* name : names)
            unsetenv(name);
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Every variable a case sets must be listed here, or it would leak into later tests.
    static constexpr const char* names[] = {"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST",
                                            "SUDOKU_CLOUD_PROJECT_ID",     "GCLOUD_PROJECT",
                                            "SUDOKU_CLOUD_API_KEY",        "SUDOKU_OAUTH_CLIENT_ID"};
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(SettingsEnvTest, OverridesAndValidates) {
    const EnvCase& c = GetParam();
    for (const auto& [name, value] : c.env)
        setenv(name.c_str(), value.c_str(), 1);
    cloud::CloudSettings base;
    // This value must survive when no variable overrides it, which is why cases without a project
    // variable expect "release-project".
    base.projectId = "release-project";
    cloud::CloudSettings settings = cloud::CloudSettings::FromEnvironment(base);
    EXPECT_EQ(settings.configError.empty(), c.valid) << settings.configError;
    EXPECT_EQ(settings.authEmulatorHost, c.authHost);
    EXPECT_EQ(settings.documentEmulatorHost, c.documentHost);
    EXPECT_EQ(settings.projectId, c.projectId);
}

// With both project variables set, SUDOKU_CLOUD_PROJECT_ID beats GCLOUD_PROJECT, giving "demo-b".
// The name of each case becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsEnvTest,
    testing::Values(
        EnvCase{"Release", {}, true, "", "", "release-project"},
        EnvCase{"Emulators",
                {{"FIREBASE_AUTH_EMULATOR_HOST", "127.0.0.1:9099"},
                 {"FIRESTORE_EMULATOR_HOST", "127.0.0.1:8080"},
                 {"GCLOUD_PROJECT", "demo-test"}},
                true,
                "127.0.0.1:9099",
                "127.0.0.1:8080",
                "demo-test"},
        EnvCase{"OwnProjectVariableWins",
                {{"GCLOUD_PROJECT", "demo-a"}, {"SUDOKU_CLOUD_PROJECT_ID", "demo-b"}},
                true,
                "",
                "",
                "demo-b"},
        EnvCase{"HostWithPath",
                {{"FIREBASE_AUTH_EMULATOR_HOST", "evil.example/x:80"}},
                false,
                "evil.example/x:80",
                "",
                "release-project"},
        EnvCase{
            "HostWithoutPort", {{"FIRESTORE_EMULATOR_HOST", "127.0.0.1"}}, false, "", "127.0.0.1", "release-project"},
        EnvCase{"ProjectWithSlash", {{"SUDOKU_CLOUD_PROJECT_ID", "a/b"}}, false, "", "", "a/b"},
        EnvCase{"ApiKeyWithQuery", {{"SUDOKU_CLOUD_API_KEY", "k&x=1"}}, false, "", "", "release-project"}),
    [](const testing::TestParamInfo<EnvCase>& info) { return info.param.name; });

TEST(UserId, Table) {
    // Length is accepted at 128 and refused at 129. Two leading plus two trailing underscores are
    // refused from four characters on, so "____" fails and "___" passes. The id with a NUL needs
    // its explicit length 3, otherwise the string would end at "a" and be valid.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"abc", true},
        {"A-Z_az09", true},
        {std::string(128, 'x'), true},
        {std::string(129, 'x'), false},
        {"", false},
        {"a/b", false},
        {"..", false},
        {"__x__", false},
        {"____", false},
        {"__x", true},
        {"x__", true},
        {"___", true}, // too short to be of the reserved form "__…__" with something inside
        {"a.b", false},
        {"a b", false},
        {std::string("a\0b", 3), false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& [uid, ok] : cases)
        EXPECT_EQ(cloud::IsValidUserId(uid), ok) << uid;
}

TEST(UrlCodec, EncodesEverythingButUnreserved) {
    EXPECT_EQ(cloud::UrlEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(cloud::UrlEncode("a b&c=d/e?f#g%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%25");
    // Encoding works on bytes, so one two-byte UTF-8 character becomes two escapes.
    EXPECT_EQ(cloud::UrlEncode("\xc3\xa9"), "%C3%A9");
    // The "&" and "=" inside the first value must be escaped, or the receiver would read a second
    // providerId field.
    EXPECT_EQ(cloud::FormEncode({{"id_token", "x&providerId=evil"}, {"providerId", "google.com"}}),
              "id_token=x%26providerId%3Devil&providerId=google.com");
    // Splitting happens before decoding, so "%26" yields an ampersand within b instead of a new
    // pair. A malformed escape is kept as written, and "+" becomes a space.
    auto parsed = cloud::ParseQuery("a=1&b=x%26y&c=%zz&d=+&e");
    EXPECT_EQ(parsed["a"], "1");
    EXPECT_EQ(parsed["b"], "x&y");
    EXPECT_EQ(parsed["c"], "%zz");
    EXPECT_EQ(parsed["d"], " ");
    // Uses count because operator[] would insert the key and hide its absence.
    EXPECT_EQ(parsed.count("e"), 1u);
}

TEST(Base64Url, RoundTripsAndRejectsMalformed) {
    // Lengths 0 to 3 cover every remainder of the three-byte groups. The last sample contains a
    // NUL, hence its explicit length.
    for (std::string bytes : {std::string(""), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\xff\xfe\x00\x01", 4)}) {
        auto back = cloud::Base64UrlDecode(cloud::Base64UrlEncode(bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, bytes);
    }
    // The 16 bits split into 62, 63 and, after two zero bits of filling, 60: "-", "_" and "8",
    // with no padding character.
    EXPECT_EQ(cloud::Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_FALSE(cloud::Base64UrlDecode("a+b/").has_value());
    // Five characters leave one over after a group of four, and its 6 bits cannot form a byte.
    EXPECT_FALSE(cloud::Base64UrlDecode("abcde").has_value());
}

} // namespace
