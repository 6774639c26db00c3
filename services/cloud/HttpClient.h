// Blocking HTTP(S) requests over libcurl for the worker threads; TLS certificates are always verified.
#pragma once

#include "services/cloud/CloudError.h"

#include <chrono>
#include <string>
#include <vector>

namespace cloud {

/// One request. `url` must be fully encoded by the caller.
struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::string> headers;
};

/// The status line's code and the body of an answer.
struct HttpResponse {
    long status = 0;
    std::string body;
};

/// Performs the request within `timeout`. An answer with any status is a success here; only transport failures
/// (no connection, time-out, TLS failure) are errors (Network or Timeout). Never follows redirects.
Result<HttpResponse> PerformHttp(const HttpRequest& request, std::chrono::milliseconds timeout);

} // namespace cloud
