// Names and log texts of cloud errors.
#include "services/cloud/CloudError.h"

namespace cloud {

// Turns error values into log text and a service's own words into error codes. KindName supplies
// the label that Describe starts with; Describe leaves out an empty code or message together with
// its separator. ErrorCodeFrom stands apart and compares plain character ranges, so the locale has
// no effect.
std::string_view KindName(CloudErrorKind kind) {
    switch (kind) {
    case CloudErrorKind::Network:
        return "Network";
    case CloudErrorKind::Timeout:
        return "Timeout";
    case CloudErrorKind::Service:
        return "Service";
    case CloudErrorKind::InvalidUserId:
        return "InvalidUserId";
    case CloudErrorKind::NotSignedIn:
        return "NotSignedIn";
    case CloudErrorKind::NotConfigured:
        return "NotConfigured";
    case CloudErrorKind::Canceled:
        return "Canceled";
    case CloudErrorKind::Tampered:
        return "Tampered";
    case CloudErrorKind::Internal:
        return "Internal";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "Internal";
}

std::string Describe(const CloudError& error) {
    std::string text(KindName(error.kind));
    if (!error.code.empty()) text += " " + error.code;
    if (!error.message.empty()) text += ": " + error.message;
    return text;
}

std::string ErrorCodeFrom(std::string_view word, std::string_view fallback) {
    std::string code;
    for (char c : word) {
        char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        // Other characters are dropped, not replaced: "slow-down" gives SLOWDOWN.
        if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') || upper == '_') code += upper;
    }
    return code.empty() ? std::string(fallback) : code;
}

} // namespace cloud
