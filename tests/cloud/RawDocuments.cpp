// Plain Commit and BatchGetDocuments calls for planting and inspecting test documents.
#include "tests/cloud/RawDocuments.h"

#include <grpcpp/grpcpp.h>

namespace cloudtest {

namespace v1 = google::firestore::v1;

// Writes and reads single documents over gRPC with blocking calls, giving the tests a view of
// storage that bypasses the game's own client. The constructor builds the database name that both
// calls send and that prefixes each document path. Values for writing can come from the static
// builders. The channel uses no TLS, which suits a local emulator.
RawDocuments::RawDocuments(const std::string& host, const std::string& projectId)
    : database("projects/" + projectId + "/databases/(default)"),
      stub(v1::Firestore::NewStub(grpc::CreateChannel(host, grpc::InsecureChannelCredentials()))) {}

bool RawDocuments::Put(const std::string& path, const std::map<std::string, v1::Value>& fields) {
    grpc::ClientContext context;
    // A blocking call has no time limit by default, so this ends it after ten seconds when the
    // peer never answers. A context serves one call only, hence a new one per method.
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
    v1::CommitRequest request;
    request.set_database(database);
    // With no update mask or precondition set, the write creates the document or replaces it
    // whole, dropping stored fields that are not in the request.
    v1::Document* document = request.add_writes()->mutable_update();
    document->set_name(database + "/documents/" + path);
    for (const auto& [key, value] : fields)
        (*document->mutable_fields())[key] = value;
    v1::CommitResponse response;
    return stub->Commit(&context, request, &response).ok();
}

std::optional<std::map<std::string, v1::Value>> RawDocuments::Get(const std::string& path) {
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
    v1::BatchGetDocumentsRequest request;
    request.set_database(database);
    request.add_documents(database + "/documents/" + path);
    auto reader = stub->BatchGetDocuments(&context, request);
    v1::BatchGetDocumentsResponse response;
    std::optional<std::map<std::string, v1::Value>> found;
    // The reply is a stream, read until it ends. A nonexistent document arrives as a "missing"
    // entry, which leaves the result unset, while an existing one without fields yields an empty
    // map.
    while (reader->Read(&response)) {
        if (response.has_found()) {
            found.emplace();
            for (const auto& [key, value] : response.found().fields())
                (*found)[key] = value;
        }
    }
    reader->Finish();
    return found;
}

v1::Value RawDocuments::Text(const std::string& text) {
    v1::Value value;
    value.set_string_value(text);
    return value;
}

v1::Value RawDocuments::Integer(long number) {
    v1::Value value;
    value.set_integer_value(number);
    return value;
}

v1::Value RawDocuments::Map(const std::string& key, const std::string& text) {
    v1::Value value;
    (*value.mutable_map_value()->mutable_fields())[key].set_string_value(text);
    return value;
}

} // namespace cloudtest
