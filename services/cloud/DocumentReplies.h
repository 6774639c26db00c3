// Reading the document store's REST answers: a document's "Save" field and update time, and error answers.
#pragma once

#include "services/cloud/CloudError.h"
#include "services/cloud/HttpClient.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace cloud {

/// What a read found.
struct SaveDocument {
    bool exists = false;             ///< the document is there
    std::optional<std::string> save; ///< its "Save" text; none when the document has no such field
};

/// A read, with the document's update time when it exists (the precondition of a conditional write).
struct FoundDocument {
    SaveDocument document;
    std::optional<std::string> updateTime; ///< RFC 3339, exactly as the store sent it
    bool saveNotText = false;              ///< a "Save" field of another type than text (then `save` is none)
};

/// A GET of one document: 200 with the document, 404 for none; anything else is an error.
Result<FoundDocument> ReadDocumentReply(const Result<HttpResponse>& reply);

/// An error answer ({"error": {"status": "FAILED_PRECONDITION", ...}}) as a CloudError with the status as its code
/// (from the HTTP status when the body has none). The service's message is dropped: it may quote the request.
CloudError DocumentError(const HttpResponse& response);

/// The body of a commit that replaces document `name` (a resource name) whole, with only "Save" = `saveText`;
/// `precondition` is the write's currentDocument ({"updateTime": ...} or {"exists": false}) unless it is null.
std::string CommitBody(const std::string& name, const std::string& saveText, const nlohmann::json& precondition);

} // namespace cloud
