// Error values of the cloud clients and the small result type every call hands back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cloud {

/// What kind of failure a cloud call met.
enum class CloudErrorKind {
    Network,       ///< the peer could not be reached or the connection broke
    Timeout,       ///< the call's deadline passed
    Service,       ///< the service answered with an error; `code` holds its error code
    InvalidUserId, ///< a user id that must not name a document; refused before any call
    NotSignedIn,   ///< the call needs a signed-in user
    NotConfigured, ///< settings are missing or malformed (no API key, no sign-in method, bad host)
    Canceled,      ///< the player backed out (for example denied consent in the browser)
    Tampered,      ///< the document holds data of an unexpected shape
    Internal,      ///< anything else on our side (an answer we cannot read, a system call that failed)
};

/// One failure: its kind, the service's error code when it gave one (INVALID_REFRESH_TOKEN, UNAVAILABLE, ...), and
/// a short text for the log. Neither ever holds a token: service texts are cut down to their code.
struct CloudError {
    CloudErrorKind kind = CloudErrorKind::Internal;
    std::string code;
    std::string message;
};

/// The kind's name, for log lines.
std::string_view KindName(CloudErrorKind kind);

/// "Kind CODE: message", for log lines.
std::string Describe(const CloudError& error);

/// The value of a call that has none.
struct Done {};

/// Either a value or a CloudError.
template <class T> class Result {
public:
    /// A successful result.
    Result(T value) : value(std::move(value)) {}
    /// A failed result.
    Result(CloudError error) : error(std::move(error)) {}

    /// Whether the call succeeded.
    bool Ok() const { return value.has_value(); }
    /// The value; only when Ok().
    const T& Value() const { return *value; }
    /// The value; only when Ok().
    T& Value() { return *value; }
    /// The error; meaningful only when !Ok().
    const CloudError& Error() const { return error; }

private:
    std::optional<T> value;
    CloudError error;
};

/// An error code made from a service's word: upper case, only A-Z, 0-9 and '_' kept ("access_denied" gives
/// ACCESS_DENIED); `fallback` when nothing is left.
std::string ErrorCodeFrom(std::string_view word, std::string_view fallback);

/// Shorthand for a failed result.
inline CloudError MakeError(CloudErrorKind kind, std::string code, std::string message = {}) {
    return CloudError{kind, std::move(code), std::move(message)};
}

} // namespace cloud
