// GET and commit of users/{uid} through the HTTP seam: the address, the credentials and the conditional write.
#include "services/cloud/ProgressDocumentClient.h"

#include "engine/core/MainThread.h"
#include "services/cloud/CloudWorker.h"
#include "services/cloud/HttpClient.h"
#include "services/cloud/UrlCodec.h"
#include "services/cloud/UserId.h"

#include <nlohmann/json.hpp>

namespace cloud {

/// The settings and the token source, used only on the worker thread.
struct ProgressDocumentClient::Channel {
    CloudSettings settings;
    IdTokenSource idTokens;

    /// The database's address, "{base}/v1/projects/{project}/databases/{database}"; every part from outside is
    /// encoded ("(default)" is a plain path segment).
    std::string DatabaseUrl() const {
        std::string base = settings.DocumentEmulator() ? "http://" + settings.documentEmulatorHost
                                                       : "https://" + settings.documentHost;
        std::string database =
            settings.databaseId == "(default)" ? settings.databaseId : UrlEncode(settings.databaseId);
        return base + "/v1/projects/" + UrlEncode(settings.projectId) + "/databases/" + database;
    }

    std::string DocumentUrl(const std::string& uid) const {
        return DatabaseUrl() + "/documents/users/" + UrlEncode(uid);
    }

    /// The document's resource name, as the commit names it (the uid is checked before any call).
    std::string DocumentName(const std::string& uid) const {
        return settings.DatabasePath() + "/documents/users/" + uid;
    }

    /// One call with the credentials of the mode: the emulator's owner token, or the user's id token over TLS.
    Result<HttpResponse> Call(const std::string& method, const std::string& url, const std::string& body = {}) {
        if (!settings.configError.empty())
            return MakeError(CloudErrorKind::NotConfigured, "BAD_SETTINGS", settings.configError);
        HttpRequest request{method, url, body, "application/json", {}};
        if (settings.DocumentEmulator()) {
            request.headers.push_back("Authorization: Bearer owner");
        } else {
            if (!idTokens) return MakeError(CloudErrorKind::NotSignedIn, "NO_USER", "no id token source");
            Result<std::string> token = idTokens();
            if (!token.Ok()) return token.Error();
            request.headers.push_back("Authorization: Bearer " + token.Value());
        }
        Result<HttpResponse> reply = PerformHttp(request, settings.callTimeout);
        // Transport failures in our own words: the library's text may name hosts and addresses.
        if (!reply.Ok() && reply.Error().kind == CloudErrorKind::Network)
            return MakeError(CloudErrorKind::Network, "UNAVAILABLE", "the document store cannot be reached");
        if (!reply.Ok() && reply.Error().kind == CloudErrorKind::Timeout)
            return MakeError(CloudErrorKind::Timeout, "DEADLINE_EXCEEDED", "the document store did not answer in time");
        return reply;
    }

    Result<FoundDocument> ReadWithTime(const std::string& uid) {
        return ReadDocumentReply(Call("GET", DocumentUrl(uid)));
    }

    Result<SaveDocument> Read(const std::string& uid) {
        Result<FoundDocument> found = ReadWithTime(uid);
        if (!found.Ok()) return found.Error();
        if (found.Value().saveNotText)
            return MakeError(CloudErrorKind::Tampered, "SAVE_NOT_TEXT", "the document's Save field is not text");
        return found.Value().document;
    }

    /// A commit of one update with no field mask replaces the whole document, so "Save" is its only field
    /// afterwards; `precondition` (a JSON object, or null) limits it to what was read.
    Result<Done> Write(const std::string& uid, const std::string& saveText,
                       const nlohmann::json& precondition = nullptr) {
        Result<HttpResponse> reply =
            Call("POST", DatabaseUrl() + "/documents:commit", CommitBody(DocumentName(uid), saveText, precondition));
        if (!reply.Ok()) return reply.Error();
        if (reply.Value().status != 200) return DocumentError(reply.Value());
        return Done{};
    }

    Result<Done> WriteMerged(const std::string& uid, const SaveMerge& merge) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Result<FoundDocument> found = ReadWithTime(uid);
            if (!found.Ok()) return found.Error();
            const FoundDocument& seen = found.Value();
            // Only over what was read: the update time seen, or no document at all.
            nlohmann::json precondition = seen.document.exists
                                              ? nlohmann::json{{"updateTime", seen.updateTime.value_or("")}}
                                              : nlohmann::json{{"exists", false}};
            Result<Done> written = Write(uid, merge(seen.document.save), precondition);
            if (written.Ok()) return written;
            const std::string& code = written.Error().code;
            bool anotherWriter =
                written.Error().kind == CloudErrorKind::Service &&
                (code == "FAILED_PRECONDITION" || code == "ABORTED" || code == "ALREADY_EXISTS" || code == "NOT_FOUND");
            if (!anotherWriter) return written;
        }
        return MakeError(CloudErrorKind::Service, "CONTENTION", "the document kept changing under the write");
    }
};

ProgressDocumentClient::ProgressDocumentClient(CloudSettings settings, IdTokenSource idTokens)
    : channel(std::make_shared<Channel>()), worker(std::make_unique<CloudWorker>()) {
    channel->settings = std::move(settings);
    channel->idTokens = std::move(idTokens);
}

// The worker goes before the channel. Queued calls hold their own shared reference to the channel
// and do not touch this object, so none of them depends on its members.
ProgressDocumentClient::~ProgressDocumentClient() { worker.reset(); }

namespace {

// Refuses a user id that must not name a document before any call; otherwise runs `call` on the worker and posts
// its result to `done` on the main thread.
template <class Callback, class Call>
void RunForUser(CloudWorker& worker, const std::string& uid, Callback done, Call call) {
    if (!IsValidUserId(uid)) {
        // Posted rather than called directly, so the callback never runs inside the caller's own
        // call, whether the id is good or bad.
        engine::MainThread::Post([done = std::move(done)] {
            if (done) done(MakeError(CloudErrorKind::InvalidUserId, "INVALID_USER_ID", "refused before any call"));
        });
        return;
    }
    // The lambda is mutable because the callback is moved on into the posted one. An empty
    // callback is allowed: the call still runs and its result is dropped.
    worker.Run([call = std::move(call), done = std::move(done)]() mutable {
        auto result = call();
        engine::MainThread::Post([result = std::move(result), done = std::move(done)] {
            if (done) done(result);
        });
    });
}

} // namespace

void ProgressDocumentClient::WriteSave(const std::string& uid, const std::string& saveText, WriteCallback done) {
    // The id and text are copied into the task, since the caller's references may be gone by the
    // time the worker runs it. The same holds for the merge and the read.
    RunForUser(*worker, uid, std::move(done),
               [channel = channel, uid, saveText] { return channel->Write(uid, saveText); });
}

void ProgressDocumentClient::WriteSaveMerged(const std::string& uid, SaveMerge merge, WriteCallback done) {
    RunForUser(*worker, uid, std::move(done),
               [channel = channel, uid, merge = std::move(merge)] { return channel->WriteMerged(uid, merge); });
}

void ProgressDocumentClient::ReadSave(const std::string& uid, ReadCallback done) {
    RunForUser(*worker, uid, std::move(done), [channel = channel, uid] { return channel->Read(uid); });
}

} // namespace cloud
