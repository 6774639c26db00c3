// The cloud clients' one HTTP seam: a blocking request for the worker threads. The desktop fills it with libcurl
// (CurlHttp.cpp, loaded on first use); a browser build can fill it with the browser's fetch.
#pragma once

#include "services/cloud/CloudError.h"

#include <chrono>
#include <string>
#include <vector>

namespace cloud {

/// One request. `url` must be fully encoded by the caller.
struct HttpRequest {
    std::string method = "POST"; ///< GET, POST or PATCH
    std::string url;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::string> headers; ///< "Name: value" lines
};

/// The status line's code and the body of an answer.
struct HttpResponse {
    long status = 0;
    std::string body;
};

/// Performs the request within `timeout`. An answer with any status is a success here; only transport failures
/// (no connection, time-out, TLS failure, no HTTP library) are errors (Network, Timeout or Internal). TLS
/// certificates are always verified and redirects never followed.
Result<HttpResponse> PerformHttp(const HttpRequest& request, std::chrono::milliseconds timeout);

/// Ends every request under way within about a second and refuses new ones (Canceled), so that a game that is
/// closing never waits out a silent server's time-out.
void CancelHttpRequests();

/// Lets requests run again after CancelHttpRequests.
void AllowHttpRequests();

} // namespace cloud
