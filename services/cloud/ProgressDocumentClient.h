// The progress document users/{uid} with its one text field "Save", over the document store's REST interface.
#pragma once

#include "services/cloud/CloudError.h"
#include "services/cloud/CloudSettings.h"
#include "services/cloud/DocumentReplies.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

class CloudWorker;

/// Writes and reads the progress document. Each call runs on a worker thread with the settings' deadline (10 s)
/// and its completion is posted to the main thread. The user id is checked first (IsValidUserId): a bad one fails
/// with InvalidUserId without any network call. Create, call and destroy it on the main thread.
class ProgressDocumentClient {
public:
    using IdTokenSource = std::function<Result<std::string>()>;
    using WriteCallback = std::function<void(const Result<Done>&)>;
    using ReadCallback = std::function<void(const Result<SaveDocument>&)>;
    /// The text to write, from the stored "Save" text (none: no document, or no "Save" text in it). Runs on the
    /// worker thread.
    using SaveMerge = std::function<std::string(const std::optional<std::string>& stored)>;

    /// A client for `settings`; outside emulator mode each call asks `idTokens` (on the worker) for the user's token.
    explicit ProgressDocumentClient(CloudSettings settings, IdTokenSource idTokens = {});
    ~ProgressDocumentClient();
    ProgressDocumentClient(const ProgressDocumentClient&) = delete;
    ProgressDocumentClient& operator=(const ProgressDocumentClient&) = delete;

    /// Replaces users/{uid} with a document holding only "Save" = `saveText` (a commit of one whole update, no field
    /// mask).
    void WriteSave(const std::string& uid, const std::string& saveText, WriteCallback done);
    /// Read, merge, write: reads users/{uid}, then replaces it with `merge(stored)` on condition that nobody wrote
    /// it in between (the write names the update time it read, or that there was no document). When another
    /// writer came first it reads again, up to five times, then fails with Service CONTENTION.
    void WriteSaveMerged(const std::string& uid, SaveMerge merge, WriteCallback done);
    /// Reads users/{uid} (a GET). A "Save" field of another type than text fails with Tampered;
    /// other fields are ignored.
    void ReadSave(const std::string& uid, ReadCallback done);

    struct Channel;

private:
    std::shared_ptr<Channel> channel;
    std::unique_ptr<CloudWorker> worker;
};

} // namespace cloud
