// Reading the sign-in service's JSON answers: sessions, accounts and error codes.
#pragma once

#include "services/cloud/AuthTypes.h"
#include "services/cloud/CloudError.h"
#include "services/cloud/HttpClient.h"

#include <chrono>
#include <string>

namespace cloud {

/// Tokens of one signed-in session (kept inside the client, never logged).
struct AuthSession {
    CloudUser user;
    std::string idToken;
    std::string refreshToken;
    std::chrono::steady_clock::time_point expiresAt{};
};

/// The session in an answer of accounts:signInWithIdp / accounts:signUp (camelCase) or of the token endpoint
/// (snake_case); failures carry the service's error code.
Result<AuthSession> ReadSessionReply(const Result<HttpResponse>& reply);

/// The first user of an accounts:lookup answer.
Result<AccountInfo> ReadLookupReply(const Result<HttpResponse>& reply);

/// The error of a non-2xx answer: kind Service, code = the leading upper-case word of error.message
/// ("INVALID_IDP_RESPONSE : ..." gives INVALID_IDP_RESPONSE), else error.status, else HTTP_<status>.
/// The rest of the service's text is dropped: it may quote the credential.
CloudError ReadServiceError(const HttpResponse& response);

} // namespace cloud
