// libcurl easy-handle requests with verification on, no redirects and a whole-call deadline.
#include "services/cloud/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace cloud {

namespace {

// Performs one blocking HTTP request per call on a fresh libcurl handle, so calls share nothing
// but the one-time global set-up. The body is gathered piece by piece through a write callback,
// which must return the full byte count or libcurl aborts the transfer. Transport failures become
// errors, while any HTTP status, even 404 or 500, is returned as a response for the caller to
// check.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

void InitCurlOnce() {
    static std::once_flag once;
    // Several worker threads may make their first request together; call_once makes the others
    // wait until the set-up is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

Result<HttpResponse> PerformHttp(const HttpRequest& request, std::chrono::milliseconds timeout) {
    InitCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return MakeError(CloudErrorKind::Internal, "CURL_INIT", "cannot create a transfer");

    HttpResponse response;
    curl_slist* headerList = nullptr;
    std::string contentType = "Content-Type: " + request.contentType;
    if (!request.body.empty() || request.method == "POST")
        headerList = curl_slist_append(headerList, contentType.c_str());
    for (const auto& header : request.headers)
        headerList = curl_slist_append(headerList, header.c_str());
    // libcurl keeps the list pointer without copying it, so this owner must outlive the transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerList, &curl_slist_free_all);

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which is unsafe in a multi-threaded program.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The body is not copied either; the explicit size below lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return MakeError(CloudErrorKind::Timeout, "DEADLINE_EXCEEDED", "no answer in time");
    if (code != CURLE_OK) return MakeError(CloudErrorKind::Network, "UNAVAILABLE", curl_easy_strerror(code));
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace cloud
