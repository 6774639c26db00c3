// The document store's REST answers as the client reads them: documents, missing ones, and error answers.
#include "services/cloud/DocumentReplies.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using cloud::CloudErrorKind;
using cloud::HttpResponse;

// Each row pairs an HTTP answer with the kind and code expected from it. A usable status word in
// the JSON body becomes the code. Without one the HTTP status decides, so an empty 403 gives
// PERMISSION_DENIED and an HTML 503 gives UNAVAILABLE. The word is also normalised:
// "weird_status!" comes out as WEIRD_STATUS, in capitals and without the mark.
TEST(DocumentReplies, ErrorAnswersKeepTheStatusAndDropTheServiceText) {
    struct Case {
        long status;
        std::string body;
        CloudErrorKind kind;
        std::string code;
    };
    const std::vector<Case> cases = {
        {400,
         R"({"error":{"code":400,"message":"stored version 17 token ya29.secret","status":"FAILED_PRECONDITION"}})",
         CloudErrorKind::Service, "FAILED_PRECONDITION"},
        {409, R"({"error":{"code":409,"status":"ABORTED"}})", CloudErrorKind::Service, "ABORTED"},
        {403, "", CloudErrorKind::Service, "PERMISSION_DENIED"},
        {503, "<html>busy</html>", CloudErrorKind::Network, "UNAVAILABLE"},
        {504, "", CloudErrorKind::Timeout, "DEADLINE_EXCEEDED"},
        {500, R"({"error":{"status":"weird_status!"}})", CloudErrorKind::Service, "WEIRD_STATUS"},
        {418, R"({"error":"flat"})", CloudErrorKind::Service, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        cloud::CloudError error = cloud::DocumentError(HttpResponse{c.status, c.body});
        EXPECT_EQ(error.kind, c.kind) << c.body;
        EXPECT_EQ(error.code, c.code) << c.body;
        // Only the first row's message holds this word; finding it in the description would mean
        // the service's free text had been passed on.
        EXPECT_EQ(cloud::Describe(error).find("secret"), std::string::npos) << cloud::Describe(error);
    }
}

TEST(DocumentReplies, ReadsTheSaveTextAndUpdateTime) {
    auto found = cloud::ReadDocumentReply(HttpResponse{
        200, R"({"name":"projects/p/databases/(default)/documents/users/u","fields":{"Save":{"stringValue":"0_7_12"}},
                "createTime":"2027-01-04T06:00:00.1Z","updateTime":"2027-01-04T06:26:20.864147Z"})"});
    ASSERT_TRUE(found.Ok()) << cloud::Describe(found.Error());
    EXPECT_TRUE(found.Value().document.exists);
    EXPECT_EQ(found.Value().document.save, "0_7_12");
    EXPECT_EQ(found.Value().updateTime, "2027-01-04T06:26:20.864147Z");
    EXPECT_FALSE(found.Value().saveNotText);

    // A 404 is a successful read of a document that does not exist, so callers can tell a new
    // player from a failed call.
    auto missing = cloud::ReadDocumentReply(HttpResponse{404, R"({"error":{"status":"NOT_FOUND"}})"});
    ASSERT_TRUE(missing.Ok());
    EXPECT_FALSE(missing.Value().document.exists);

    // A Save of another type still reads as Ok, but it is flagged and its value left unset instead
    // of being turned into the text "12".
    auto integer = cloud::ReadDocumentReply(
        HttpResponse{200, R"({"fields":{"Save":{"integerValue":"12"}},"updateTime":"2027-01-04T06:26:20Z"})"});
    ASSERT_TRUE(integer.Ok());
    EXPECT_TRUE(integer.Value().saveNotText);
    EXPECT_FALSE(integer.Value().document.save.has_value());

    EXPECT_FALSE(cloud::ReadDocumentReply(HttpResponse{200, "not json"}).Ok());
    EXPECT_FALSE(cloud::ReadDocumentReply(HttpResponse{200, R"({"fields":{}})"}).Ok()) << "no update time";
}

TEST(DocumentReplies, CommitBodyReplacesTheWholeDocumentWithOnlyTheSaveField) {
    // The quotes inside the save text must survive the round trip through the JSON parser, which
    // shows that they are escaped.
    auto body = nlohmann::json::parse(
        cloud::CommitBody("projects/p/databases/(default)/documents/users/u", "0_\"1\"_2", {{"exists", false}}));
    ASSERT_EQ(body["writes"].size(), 1u);
    const auto& write = body["writes"][0];
    EXPECT_EQ(write["update"]["name"], "projects/p/databases/(default)/documents/users/u");
    EXPECT_EQ(write["update"]["fields"].size(), 1u);
    EXPECT_EQ(write["update"]["fields"]["Save"]["stringValue"], "0_\"1\"_2");
    EXPECT_FALSE(write.contains("updateMask")) << "a mask would keep other fields";
    EXPECT_EQ(write["currentDocument"]["exists"], false);
    // A null precondition leaves the key out altogether, making the write unconditional.
    EXPECT_FALSE(nlohmann::json::parse(cloud::CommitBody("n", "t", nullptr))["writes"][0].contains("currentDocument"));
}

} // namespace
