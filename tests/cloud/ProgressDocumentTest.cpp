// The progress document against the local document emulator: round trip, missing, hostile ids, tampered fields.
#include "services/cloud/ProgressDocumentClient.h"
#include "tests/cloud/PeerSupport.h"
#include "tests/cloud/RawDocuments.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <thread>
#include <vector>

namespace {

/// A test name for an id: its letters and digits (others as '_'), cut short, with the case number.
std::string IdCaseName(const testing::TestParamInfo<std::string>& info) {
    // The index keeps names apart when ids turn into the same characters or into none: ".." at
    // index 4 gives "Case4___", "." at index 5 gives "Case5__", and the empty id gives "Case0_".
    std::string name = "Case" + std::to_string(info.index) + "_";
    // The cast matters for ids such as "caf\xc3\xa9": where char is signed those bytes are
    // negative, and isalnum is undefined for them.
    for (char c : info.param.substr(0, 16))
        name += std::isalnum((unsigned char)c) ? c : '_';
    return name;
}

using cloud::CloudErrorKind;
using cloud::ProgressDocumentClient;
using cloud::Result;
using cloud::SaveDocument;
using cloudtest::RawDocuments;

// Shared base of the plain and the parameterized tests. The client under test goes through Write
// and Read, while `raw` reaches the same emulator without it, so a mistake the client makes alike
// in writing and reading still shows.
class ProgressDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so bodies may use `raw`
        // without a null check.
        ASSERT_TRUE(cloudtest::PeerSettings(settings));
        raw = std::make_unique<RawDocuments>(settings.documentEmulatorHost, settings.projectId);
    }

    // Blocks until the completion has run, so tests read top to bottom. If it never arrives, Await
    // returns an Internal error, and callers still get a Result to check.
    static Result<cloud::Done> Write(ProgressDocumentClient& client, const std::string& uid, const std::string& text) {
        return cloudtest::Await<cloud::Done>([&](auto done) { client.WriteSave(uid, text, done); });
    }

    static Result<SaveDocument> Read(ProgressDocumentClient& client, const std::string& uid) {
        return cloudtest::Await<SaveDocument>([&](auto done) { client.ReadSave(uid, done); });
    }

    cloud::CloudSettings settings;
    std::unique_ptr<RawDocuments> raw;
};

TEST_F(ProgressDocumentTest, RoundTripLeavesExactlyTheSaveField) {
    ProgressDocumentClient client(settings);
    std::string uid = cloudtest::UniqueName("u");
    auto written = Write(client, uid, "0_7_12");
    ASSERT_TRUE(written.Ok()) << cloud::Describe(written.Error());

    auto read = Read(client, uid);
    ASSERT_TRUE(read.Ok()) << cloud::Describe(read.Error());
    EXPECT_TRUE(read.Value().exists);
    ASSERT_TRUE(read.Value().save.has_value());
    EXPECT_EQ(*read.Value().save, "0_7_12");

    // Checks the stored form itself: the field must be called "Save", and nothing else may be
    // stored beside it.
    auto fields = raw->Get("users/" + uid);
    ASSERT_TRUE(fields.has_value());
    // Must be fatal, since begin() of an empty map may not be dereferenced below.
    ASSERT_EQ(fields->size(), 1u);
    EXPECT_EQ(fields->begin()->first, "Save");
    EXPECT_EQ(fields->begin()->second.string_value(), "0_7_12");
}

TEST_F(ProgressDocumentTest, LaterWriteReplacesTheSaveText) {
    // The write replaces the whole document, as the service does: a field planted by someone else is gone.
    ProgressDocumentClient client(settings);
    std::string uid = cloudtest::UniqueName("u");
    ASSERT_TRUE(
        raw->Put("users/" + uid, {{"Save", RawDocuments::Text("0_1_1")}, {"Planted", RawDocuments::Text("x")}}));
    // The first write goes over a planted document with two fields, the second over the client's
    // own. One field holding "0_4_41" must remain.
    ASSERT_TRUE(Write(client, uid, "0_3_40").Ok());
    ASSERT_TRUE(Write(client, uid, "0_4_41").Ok());
    auto fields = raw->Get("users/" + uid);
    ASSERT_TRUE(fields.has_value());
    ASSERT_EQ(fields->size(), 1u);
    EXPECT_EQ(fields->at("Save").string_value(), "0_4_41");
    auto read = Read(client, uid);
    ASSERT_TRUE(read.Ok()) << cloud::Describe(read.Error());
    EXPECT_EQ(read.Value().save, std::optional<std::string>("0_4_41"));
}

TEST_F(ProgressDocumentTest, MergedWritesFromTwoClientsAtOnceEachSeeTheOthers) {
    // Two devices write at the same moment; each merge must see what the other wrote, so the higher value stays.
    ProgressDocumentClient phone(settings), laptop(settings);
    for (int round = 0; round < 3; ++round) {
        // A new id each round makes both merges start from no document. With a reused id, the 21
        // of the round before would hide a lost update.
        std::string uid = cloudtest::UniqueName("race");
        // Builds the merge function, which gets the stored text, or none when nothing is stored
        // (counted as 0). If the laptop goes first, 10 is stored and the phone makes it max(21,
        // 10) = 21; if the phone goes first, the laptop keeps max(10, 21) = 21. A laptop merging
        // from a stale "none" would store 10 and lose the 21.
        auto keepMax = [](int mine) {
            return [mine](const std::optional<std::string>& stored) {
                int theirs = stored ? std::stoi(*stored) : 0;
                return std::to_string(std::max(mine, theirs));
            };
        };
        int answers = 0;
        std::vector<Result<cloud::Done>> results;
        auto done = [&](const Result<cloud::Done>& result) {
            results.push_back(result);
            ++answers;
        };
        // Both writes start before the queue is pumped so that they can overlap. Await would
        // finish the first before the second began.
        phone.WriteSaveMerged(uid, keepMax(21), done);
        laptop.WriteSaveMerged(uid, keepMax(10), done);
        ASSERT_TRUE(cloudtest::PumpUntil([&] { return answers == 2; }));
        // Losing the race must not surface as an error: both callers have to be told Ok, whichever
        // wrote first.
        for (const auto& result : results)
            EXPECT_TRUE(result.Ok()) << cloud::Describe(result.Error());
        auto read = Read(phone, uid);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Value().save, "21");
    }
}

TEST_F(ProgressDocumentTest, MissingDocumentIsNotAnError) {
    ProgressDocumentClient client(settings);
    auto read = Read(client, cloudtest::UniqueName("nobody"));
    // Ok with `exists` false sets a missing document apart from a failed read, and also from a
    // document without a "Save" field, where `exists` is true.
    ASSERT_TRUE(read.Ok()) << cloud::Describe(read.Error());
    EXPECT_FALSE(read.Value().exists);
    EXPECT_FALSE(read.Value().save.has_value());
}

TEST_F(ProgressDocumentTest, OutsideEmulatorModeNoTokenMeansNoCall) {
    // Production settings aimed at a closed local port: a call that went out would fail as Network.
    cloud::CloudSettings release = settings;
    // Clearing the emulator host is what leaves emulator mode, so a token becomes necessary and
    // `documentHost` is the address that counts.
    release.documentEmulatorHost.clear();
    release.documentHost = "127.0.0.1:1";
    // The two ways to have no token: an empty function, which must not be called, and a source
    // that answers with an error. Both must end as NotSignedIn, for writing and reading alike.
    const std::vector<std::pair<std::string, ProgressDocumentClient::IdTokenSource>> cases = {
        {"no token source", nullptr},
        {"nobody signed in",
         [] { return Result<std::string>(cloud::MakeError(CloudErrorKind::NotSignedIn, "NO_USER")); }},
    };
    for (const auto& [name, source] : cases) {
        ProgressDocumentClient client(release, source);
        auto written = Write(client, "someone", "0_1_1");
        ASSERT_FALSE(written.Ok()) << name;
        EXPECT_EQ(written.Error().kind, CloudErrorKind::NotSignedIn)
            << name << ": " << cloud::Describe(written.Error());
        auto read = Read(client, "someone");
        ASSERT_FALSE(read.Ok()) << name;
        EXPECT_EQ(read.Error().kind, CloudErrorKind::NotSignedIn) << name;
    }
}

/// A planted document and what reading it gives.
struct PlantedCase {
    std::string name;
    std::map<std::string, RawDocuments::Value> fields;
    // When false, `save` is not looked at, and the read must fail as Tampered with code
    // SAVE_NOT_TEXT.
    bool ok;
    std::optional<std::string> save; ///< when ok
};

/// Names the case in test listings.
void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class PlantedDocumentTest : public ProgressDocumentTest, public testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedDocumentTest, ReadsTextSaveOnlyAndIgnoresOtherFields) {
    const PlantedCase& c = GetParam();
    ProgressDocumentClient client(settings);
    std::string uid = cloudtest::UniqueName("planted");
    ASSERT_TRUE(raw->Put("users/" + uid, c.fields));
    auto read = Read(client, uid);
    // Fatal because the rest depends on it: once the outcome equals `c.ok`, the code below may
    // take Error() in the one branch and Value() in the other.
    ASSERT_EQ(read.Ok(), c.ok) << (read.Ok() ? std::string("ok") : cloud::Describe(read.Error()));
    if (!c.ok) {
        EXPECT_EQ(read.Error().kind, CloudErrorKind::Tampered);
        EXPECT_EQ(read.Error().code, "SAVE_NOT_TEXT");
        return;
    }
    EXPECT_TRUE(read.Value().exists);
    // Compares optionals, so an absent field (nullopt) and an empty text ("") count as different
    // results.
    EXPECT_EQ(read.Value().save, c.save);
}

// Field names are case-sensitive, so the text under "save" does not make up for an integer under
// "Save". The "Save" nested inside "Deep" must not be picked up in place of the top-level one.
INSTANTIATE_TEST_SUITE_P(
    Table, PlantedDocumentTest,
    testing::Values(PlantedCase{"SaveIsAnInteger", {{"Save", RawDocuments::Integer(12)}}, false, std::nullopt},
                    PlantedCase{"SaveIsAMap", {{"Save", RawDocuments::Map("hint", "7")}}, false, std::nullopt},
                    PlantedCase{"SaveIsAnIntegerBesideText",
                                {{"Save", RawDocuments::Integer(1)}, {"save", RawDocuments::Text("0_1_1")}},
                                false,
                                std::nullopt},
                    PlantedCase{"OtherFieldsIgnored",
                                {{"Save", RawDocuments::Text("0_9_99")},
                                 {"Cheat", RawDocuments::Integer(300)},
                                 {"Deep", RawDocuments::Map("Save", "0_99_300")}},
                                true,
                                "0_9_99"},
                    PlantedCase{"NoSaveField", {{"Other", RawDocuments::Text("0_1_2")}}, true, std::nullopt},
                    PlantedCase{"EmptySaveText", {{"Save", RawDocuments::Text("")}}, true, ""}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return info.param.name; });

/// Ids that must never name a document.
class HostileUidTest : public ProgressDocumentTest, public testing::WithParamInterface<std::string> {};

TEST_P(HostileUidTest, RefusedBeforeAnyCall) {
    const std::string& uid = GetParam();
    // A client pointed at the emulator: a call that went out would succeed and land somewhere.
    ProgressDocumentClient client(settings);
    auto written = Write(client, uid, "0_300_300");
    ASSERT_FALSE(written.Ok());
    // The kind is checked, not just the failure, because an emulator that rejected the path would
    // also make the write fail.
    EXPECT_EQ(written.Error().kind, CloudErrorKind::InvalidUserId);
    auto read = Read(client, uid);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().kind, CloudErrorKind::InvalidUserId);
    // Nothing landed where the id would have led.
    if (!uid.empty() && uid.find("//") == std::string::npos && uid.back() != '/') {
        // "victim/rooms/r1" shows the danger: appended to "users/" it names a document below
        // another user's, where a write would be found. Of this table only the empty id is left
        // out by the condition above.
        EXPECT_FALSE(raw->Get("users/" + uid).has_value()) << "a document was written for " << uid;
    }

    // A client pointed at a closed port: a call that went out would fail as Network instead.
    cloud::CloudSettings nowhere = settings;
    nowhere.documentEmulatorHost = "127.0.0.1:1";
    ProgressDocumentClient offline(nowhere);
    auto refused = Write(offline, uid, "0_1_1");
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().kind, CloudErrorKind::InvalidUserId) << cloud::Describe(refused.Error());
}

// 129 characters is one more than the longest id accepted in the EdgeUidTest table. The NUL case
// passes its length, 3 + 1 + 4 = 8, because the string would otherwise end at "nul".
INSTANTIATE_TEST_SUITE_P(Table, HostileUidTest,
                         testing::Values("", "victim/rooms/r1", "a/b", "../other", "..", ".", "__reserved__", "__x__",
                                         std::string(129, 'a'), "has space", "dot.ted", "per%2Fcent", "q?x=1", "hash#1",
                                         "caf\xc3\xa9", std::string("nul\0byte", 8), "tab\tid", "back\\slash"),
                         IdCaseName);

/// Ids at the edges of the rule that are fine.
class EdgeUidTest : public ProgressDocumentTest, public testing::WithParamInterface<std::string> {};

// These ids are fixed, so a document may remain from an earlier run. The write's own result is
// therefore checked before the read.
TEST_P(EdgeUidTest, Accepted) {
    ProgressDocumentClient client(settings);
    auto written = Write(client, GetParam(), "0_1_1");
    ASSERT_TRUE(written.Ok()) << cloud::Describe(written.Error());
    auto read = Read(client, GetParam());
    ASSERT_TRUE(read.Ok()) << cloud::Describe(read.Error());
    EXPECT_TRUE(read.Value().exists);
}

// Counterparts of the refused ids: 128 characters still pass, and double underscores are refused
// only when they stand at both ends, so "__a" and "a__" are fine while "__x__" is not.
INSTANTIATE_TEST_SUITE_P(Table, EdgeUidTest, testing::Values(std::string(128, 'z'), "_x_", "-", "__a", "a__", "A-Z_09"),
                         IdCaseName);

} // namespace
