// Percent-encoding of URL parts and form bodies, and decoding of query strings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

/// Percent-encodes everything but the RFC 3986 unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string UrlEncode(std::string_view text);

/// Decodes %XX escapes and '+' (as a space); malformed escapes are kept as they are.
std::string UrlDecode(std::string_view text);

/// "k1=v1&k2=v2" with every key and value encoded: a query string or an x-www-form-urlencoded body.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

/// Splits "k1=v1&k2=v2" into decoded pairs; a later key replaces an earlier one.
std::map<std::string, std::string> ParseQuery(std::string_view query);

} // namespace cloud
