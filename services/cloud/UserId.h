// The rule a user id must meet before it names a document.
#pragma once

#include <string_view>

namespace cloud {

/// True for 1–128 characters of [A-Za-z0-9_-] that are not of the reserved form "__…__".
bool IsValidUserId(std::string_view uid);

} // namespace cloud
