// Direct access to the document emulator through the generated stub, to plant and inspect documents in tests.
#pragma once

#include "google/firestore/v1/firestore.grpc.pb.h"

#include <map>
#include <optional>
#include <string>

namespace cloudtest {

/// Talks to the document emulator at `host` for project `projectId` without our client.
class RawDocuments {
public:
    RawDocuments(const std::string& host, const std::string& projectId);

    /// Sets `path` (relative to the documents root, e.g. "users/abc") to exactly `fields`.
    bool Put(const std::string& path, const std::map<std::string, google::firestore::v1::Value>& fields);
    /// The fields of `path`, or none when the document does not exist.
    std::optional<std::map<std::string, google::firestore::v1::Value>> Get(const std::string& path);

    /// A text value.
    static google::firestore::v1::Value Text(const std::string& text);
    /// An integer value.
    static google::firestore::v1::Value Integer(long value);
    /// A map value with one text entry.
    static google::firestore::v1::Value Map(const std::string& key, const std::string& text);

private:
    std::string database;
    std::unique_ptr<google::firestore::v1::Firestore::Stub> stub;
};

} // namespace cloudtest
