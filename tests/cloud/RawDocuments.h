// Direct access to the document emulator over its REST interface, to plant and inspect documents in tests.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace cloudtest {

/// Talks to the document emulator at `host` for project `projectId` without our document client.
class RawDocuments {
public:
    /// One field value in the store's JSON form ({"stringValue": ...}, {"integerValue": ...}, {"mapValue": ...}).
    struct Value {
        nlohmann::json json;
        /// The text of a text value; empty for any other type.
        std::string string_value() const;
    };

    RawDocuments(const std::string& host, const std::string& projectId);

    /// Sets `path` (relative to the documents root, e.g. "users/abc") to exactly `fields`.
    bool Put(const std::string& path, const std::map<std::string, Value>& fields);
    /// The fields of `path`, or none when the document does not exist.
    std::optional<std::map<std::string, Value>> Get(const std::string& path);

    /// A text value.
    static Value Text(const std::string& text);
    /// An integer value.
    static Value Integer(long value);
    /// A map value with one text entry.
    static Value Map(const std::string& key, const std::string& text);

private:
    std::string documents;
};

} // namespace cloudtest
