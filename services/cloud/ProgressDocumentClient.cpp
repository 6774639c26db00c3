// Commit and BatchGetDocuments through the generated stub; channel, metadata and deadline per call.
#include "services/cloud/ProgressDocumentClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/cloud/CloudWorker.h"
#include "services/cloud/UrlCodec.h"
#include "services/cloud/UserId.h"

#include "google/firestore/v1/firestore.grpc.pb.h"

#include <grpcpp/grpcpp.h>

namespace cloud {

namespace v1 = google::firestore::v1;

namespace {

// Our own words for a gRPC status.
std::string StatusDescription(grpc::StatusCode code) {
    switch (code) {
    case grpc::StatusCode::DEADLINE_EXCEEDED:
        return "the document store did not answer in time";
    case grpc::StatusCode::UNAVAILABLE:
        return "the document store cannot be reached";
    case grpc::StatusCode::UNAUTHENTICATED:
    case grpc::StatusCode::PERMISSION_DENIED:
        return "the document store refused the signed-in user";
    case grpc::StatusCode::RESOURCE_EXHAUSTED:
        return "the document store asks to slow down";
    case grpc::StatusCode::INVALID_ARGUMENT:
    case grpc::StatusCode::FAILED_PRECONDITION:
    case grpc::StatusCode::NOT_FOUND:
    case grpc::StatusCode::ALREADY_EXISTS:
        return "the document store refused the request";
    default:
        return "the document store failed the call";
    }
}

CloudError FromStatus(const grpc::Status& status) {
    // Indexed by the numeric gRPC status code, so the order must stay that of the codes 0 to 16:
    // code 14 gives "UNAVAILABLE". A code outside the table becomes "UNKNOWN".
    static const char* names[] = {
        "OK",        "CANCELLED",      "UNKNOWN",           "INVALID_ARGUMENT",   "DEADLINE_EXCEEDED",
        "NOT_FOUND", "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION",
        "ABORTED",   "OUT_OF_RANGE",   "UNIMPLEMENTED",     "INTERNAL",           "UNAVAILABLE",
        "DATA_LOSS", "UNAUTHENTICATED"};
    int code = int(status.error_code());
    std::string name = code >= 0 && code < int(std::size(names)) ? names[code] : "UNKNOWN";
    // Only a missed deadline and an unreachable service get their own kind. The rest, a refused
    // token included, stay Service and are told apart by the code name.
    CloudErrorKind kind = CloudErrorKind::Service;
    if (status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED) kind = CloudErrorKind::Timeout;
    if (status.error_code() == grpc::StatusCode::UNAVAILABLE) kind = CloudErrorKind::Network;
    // The service's own text may quote the request (document names, user ids): only our description is kept.
    return MakeError(kind, name, StatusDescription(status.error_code()));
}

} // namespace

/// The lazily made channel and stub, used only on the worker thread.
struct ProgressDocumentClient::Channel {
    // The constructor fills in settings and idTokens before any call is queued; afterwards they
    // are only read.
    CloudSettings settings;
    IdTokenSource idTokens;
    std::unique_ptr<v1::Firestore::Stub> stub;

    // Made on first use and then kept, so later calls share one connection. Callers run Prepare
    // first, so settings with an error never reach the channel creation.
    v1::Firestore::Stub& Stub() {
        if (!stub) {
            // Reconnect soon after the network comes back, so the next call after an outage can get through.
            grpc::ChannelArguments arguments;
            arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, 250);
            arguments.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 250);
            arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 2000);
            // The emulator is spoken to in plain text at its own host, the real service over TLS
            // with the default root certificates.
            std::shared_ptr<grpc::Channel> channel =
                settings.DocumentEmulator()
                    ? grpc::CreateCustomChannel(settings.documentEmulatorHost, grpc::InsecureChannelCredentials(),
                                                arguments)
                    : grpc::CreateCustomChannel(settings.documentHost,
                                                grpc::SslCredentials(grpc::SslCredentialsOptions()), arguments);
            stub = v1::Firestore::NewStub(channel);
        }
        return *stub;
    }

    /// Deadline, routing headers and credentials of one call.
    std::optional<CloudError> Prepare(grpc::ClientContext& context) {
        // A settings error ends each call here, before a token is asked for or anything is sent.
        if (!settings.configError.empty())
            return MakeError(CloudErrorKind::NotConfigured, "BAD_SETTINGS", settings.configError);
        // The deadline is an absolute time set before the token is fetched, so a slow token source
        // shortens the call itself: with a 10 s timeout, 3 s spent on the token leave 7 s for the
        // RPC.
        context.set_deadline(std::chrono::system_clock::now() + settings.callTimeout);
        // Wait (within the deadline) for a channel that is reconnecting instead of failing at once.
        context.set_wait_for_ready(true);
        std::string database = settings.DatabasePath();
        context.AddMetadata("google-cloud-resource-prefix", database);
        // The value is laid out like a query string, so slashes in the path must be escaped: "a/b"
        // is sent as "a%2Fb".
        context.AddMetadata("x-goog-request-params", "database=" + UrlEncode(database));
        // The emulator gets a fixed authorization header as ordinary metadata, because gRPC
        // refuses call credentials on an insecure channel. The token source is not asked, so it
        // may be empty in this mode.
        if (settings.DocumentEmulator()) {
            context.AddMetadata("authorization", "Bearer owner");
            return std::nullopt;
        }
        if (!idTokens) return MakeError(CloudErrorKind::NotSignedIn, "NO_USER", "no id token source");
        // Asked anew for each call and run on the worker thread, so it may block. Its error is
        // passed on unchanged and the RPC is not started.
        Result<std::string> token = idTokens();
        if (!token.Ok()) return token.Error();
        // Call credentials travel only over the TLS channel.
        context.set_credentials(grpc::AccessTokenCredentials(token.Value()));
        return std::nullopt;
    }

    // The uid becomes a path segment without any escaping. This relies on RunForUser having
    // checked it, as a slash would name a different document.
    std::string DocumentName(const std::string& uid) const {
        return settings.DatabasePath() + "/documents/users/" + uid;
    }

    // Unconditional: the write carries no precondition, so it creates a missing document and
    // overwrites whatever another device stored. Use WriteMerged where that content matters.
    Result<Done> Write(const std::string& uid, const std::string& saveText) {
        grpc::ClientContext context;
        if (auto error = Prepare(context)) return *error;
        v1::CommitRequest request;
        request.set_database(settings.DatabasePath());
        v1::Document* document = request.add_writes()->mutable_update();
        document->set_name(DocumentName(uid));
        (*document->mutable_fields())["Save"].set_string_value(saveText);
        // No update mask: the document is replaced whole, so "Save" is its only field afterwards.
        v1::CommitResponse response;
        grpc::Status status = Stub().Commit(&context, request, &response);
        if (!status.ok()) return FromStatus(status);
        return Done{};
    }

    /// A read, with the document's update time when it exists (the precondition of a merged write).
    struct Found {
        Result<SaveDocument> document;
        std::optional<google::protobuf::Timestamp> updateTime;
    };

    // Reads the document over a server stream and keeps its update time. The time is also returned
    // beside a Tampered error, which lets WriteMerged replace a document with a broken field under
    // the same condition as a good one.
    Found ReadWithTime(const std::string& uid) {
        grpc::ClientContext context;
        if (auto error = Prepare(context)) return {*error, std::nullopt};
        v1::BatchGetDocumentsRequest request;
        request.set_database(settings.DatabasePath());
        request.add_documents(DocumentName(uid));
        std::unique_ptr<grpc::ClientReader<v1::BatchGetDocumentsResponse>> reader =
            Stub().BatchGetDocuments(&context, request);
        v1::BatchGetDocumentsResponse response;
        // Empty until the stream has said something about the document, which separates "no
        // answer" from "the document is missing".
        std::optional<Result<SaveDocument>> result;
        std::optional<google::protobuf::Timestamp> updateTime;
        while (reader->Read(&response)) {
            if (result) continue; // one document asked for; drain the rest of the stream
            if (response.has_found()) {
                // Taken before the field is checked, so that a Save of the wrong type still comes
                // with its time.
                updateTime = response.found().update_time();
                // Starts as an existing document without text, and stays so when there is no
                // "Save" field.
                SaveDocument found{true, std::nullopt};
                const auto& fields = response.found().fields();
                if (auto it = fields.find("Save"); it != fields.end()) {
                    if (it->second.value_type_case() != v1::Value::kStringValue) {
                        result = MakeError(CloudErrorKind::Tampered, "SAVE_NOT_TEXT",
                                           "the document's Save field is not text");
                        continue;
                    }
                    found.save = it->second.string_value();
                }
                result = found;
            } else if (!response.missing().empty()) {
                result = SaveDocument{false, std::nullopt};
            }
        }
        // Finish gives the final status and may be called only once Read has returned false. A
        // failed status overrides a result already received.
        grpc::Status status = reader->Finish();
        if (!status.ok()) return {FromStatus(status), std::nullopt};
        if (!result)
            return {MakeError(CloudErrorKind::Internal, "BAD_REPLY", "the answer names no document"), std::nullopt};
        return {*result, updateTime};
    }

    Result<SaveDocument> Read(const std::string& uid) { return ReadWithTime(uid).document; }

    // Optimistic locking: read, merge, then commit on condition that the document is unchanged.
    // Merge runs again with the newly stored text on each attempt, so it must bear up to five
    // calls and should not have side effects that add up. Each attempt makes two RPCs with a
    // deadline each, so the whole can take up to ten deadlines.
    Result<Done> WriteMerged(const std::string& uid, const SaveMerge& merge) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Found found = ReadWithTime(uid);
            // A Save that is not text does not stop the write: merge is called as if nothing were
            // stored, and its result replaces the bad field. Other read errors end the write,
            // since what is stored is then unknown.
            if (!found.document.Ok() && found.document.Error().kind != CloudErrorKind::Tampered)
                return found.document.Error();
            std::optional<std::string> stored;
            if (found.document.Ok()) stored = found.document.Value().save;
            // A ClientContext serves one RPC only, so the commit needs its own, with a new
            // deadline and token.
            grpc::ClientContext context;
            if (auto error = Prepare(context)) return *error;
            v1::CommitRequest request;
            request.set_database(settings.DatabasePath());
            v1::Write* write = request.add_writes();
            v1::Document* document = write->mutable_update();
            document->set_name(DocumentName(uid));
            (*document->mutable_fields())["Save"].set_string_value(merge(stored));
            // Only over what was read: the update time seen, or no document at all.
            if (found.updateTime)
                *write->mutable_current_document()->mutable_update_time() = *found.updateTime;
            else
                write->mutable_current_document()->set_exists(false);
            v1::CommitResponse response;
            grpc::Status status = Stub().Commit(&context, request, &response);
            if (status.ok()) return Done{};
            auto code = status.error_code();
            // These codes mean the condition no longer holds or the commit collided with another.
            // For instance, a document created after the read gives ALREADY_EXISTS, one deleted
            // after it NOT_FOUND. The next attempt reads the new state at once, without a pause.
            bool anotherWriter = code == grpc::StatusCode::FAILED_PRECONDITION || code == grpc::StatusCode::ABORTED ||
                                 code == grpc::StatusCode::ALREADY_EXISTS || code == grpc::StatusCode::NOT_FOUND;
            // Repeating would not help against other failures, so they are returned at once.
            if (!anotherWriter) return FromStatus(status);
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
