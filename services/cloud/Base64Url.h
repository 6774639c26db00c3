// Base64url without padding (RFC 4648 section 5), as used by JWTs and PKCE.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloud {

/// Encodes bytes as base64url without '=' padding.
std::string Base64UrlEncode(std::string_view bytes);

/// Decodes base64url with or without padding; nothing for malformed input.
std::optional<std::string> Base64UrlDecode(std::string_view text);

} // namespace cloud
