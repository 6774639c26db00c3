// The HTTP seam over libcurl, which is opened with dlopen on the first request so that a start without any cloud
// call maps none of libcurl's libraries.
#include "services/cloud/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace cloud {

namespace {

/// The few libcurl entry points the seam uses.
struct CurlApi {
    // Bind fills these pointers by symbol name, so each type must match libcurl's C declaration:
    // neither compiler nor linker compares them with the loaded library.
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

// F is deduced from the field, so the untyped dlsym address takes that field's signature. False
// for a missing symbol ends the && chain in Curl().
template <class F> bool Bind(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(dlsym(library, name));
    return target != nullptr;
}

/// libcurl, opened once for the whole run (never closed: its global state lives until exit); null when missing.
const CurlApi* Curl() {
    // The static's initialiser runs once, even when threads race here. A null result is kept too:
    // after a failed load, later requests fail without trying again.
    static const CurlApi* api = []() -> const CurlApi* {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static CurlApi made;
        bool bound = Bind(library, "curl_global_init", made.globalInit) &&
                     Bind(library, "curl_easy_init", made.easyInit) &&
                     Bind(library, "curl_easy_setopt", made.easySetopt) &&
                     Bind(library, "curl_easy_perform", made.easyPerform) &&
                     Bind(library, "curl_easy_getinfo", made.easyGetinfo) &&
                     Bind(library, "curl_easy_cleanup", made.easyCleanup) &&
                     Bind(library, "curl_easy_strerror", made.easyStrerror) &&
                     Bind(library, "curl_slist_append", made.slistAppend) &&
                     Bind(library, "curl_slist_free_all", made.slistFreeAll);
        // The global set-up has to succeed before easyInit is used, so a half-bound table or
        // failed set-up is never handed out.
        if (!bound || made.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return &made;
    }();
    return api;
}

// Atomic because one thread may set it while another is inside a transfer and reads it from the
// progress hook.
std::atomic<bool> cancelled{false};

/// libcurl's progress hook, called about once a second even while nothing arrives: a non-zero answer aborts.
int AbortWhenCancelled(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return cancelled.load() ? 1 : 0; }

CloudError CanceledError() { return MakeError(CloudErrorKind::Canceled, "CANCELLED", "the game is closing"); }

// libcurl calls this once per received piece, which is not null-terminated. Returning anything but
// the full byte count would make it abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

} // namespace

// The flag stays set: a running transfer stops at its next progress call, and later requests are
// refused at once until AllowHttpRequests.
void CancelHttpRequests() { cancelled = true; }

void AllowHttpRequests() { cancelled = false; }

Result<HttpResponse> PerformHttp(const HttpRequest& request, std::chrono::milliseconds timeout) {
    if (cancelled) return CanceledError();
    const CurlApi* curl = Curl();
    if (!curl) return MakeError(CloudErrorKind::Internal, "NO_HTTP_LIBRARY", "libcurl (libcurl.so.4) cannot be loaded");
    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl->easyInit(), curl->easyCleanup);
    if (!easy) return MakeError(CloudErrorKind::Internal, "CURL_INIT", "cannot create a transfer");

    HttpResponse response;
    curl_slist* headerList = nullptr;
    std::string contentType = "Content-Type: " + request.contentType;
    // An empty POST must count as sending a body: only the POSTFIELDS option below turns the
    // transfer into a POST, as the custom method line skips that word.
    const bool sendsBody = !request.body.empty() || request.method == "POST" || request.method == "PATCH";
    if (sendsBody) headerList = curl->slistAppend(headerList, contentType.c_str());
    for (const auto& header : request.headers)
        headerList = curl->slistAppend(headerList, header.c_str());
    // libcurl does not copy the list, so this owner has to live until the transfer has ended.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(headerList, curl->slistFreeAll);

    CURL* h = easy.get();
    // easySetopt is variadic and converts nothing, hence the L suffixes and long casts. NOPROGRESS
    // must be 0 or the cancel hook is never called; NOSIGNAL keeps timeouts from using signals,
    // which are unsafe with several threads.
    auto set = curl->easySetopt;
    set(h, CURLOPT_URL, request.url.c_str());
    set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_FOLLOWLOCATION, 0L);
    set(h, CURLOPT_SSL_VERIFYPEER, 1L);
    set(h, CURLOPT_SSL_VERIFYHOST, 2L);
    set(h, CURLOPT_NOSIGNAL, 1L);
    set(h, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    set(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    set(h, CURLOPT_NOPROGRESS, 0L);
    set(h, CURLOPT_XFERINFOFUNCTION, &AbortWhenCancelled);
    set(h, CURLOPT_HTTPHEADER, headers.get());
    set(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    set(h, CURLOPT_WRITEDATA, &response.body);
    // POSTFIELDS keeps only the pointer, so request.body must stay unchanged until easyPerform
    // returns. The explicit size lets a body contain zero bytes.
    if (sendsBody) {
        set(h, CURLOPT_POSTFIELDS, request.body.c_str());
        set(h, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
    }
    // This replaces only the method word: a PATCH is set up as a POST by its body and then sent
    // under its own name.
    if (request.method != "POST" && request.method != "GET") set(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "GET") set(h, CURLOPT_HTTPGET, 1L);

    CURLcode code = curl->easyPerform(h);
    // Cancelling and timing out get their own kinds before the remaining failures become Network.
    if (code == CURLE_ABORTED_BY_CALLBACK) return CanceledError();
    if (code == CURLE_OPERATION_TIMEDOUT)
        return MakeError(CloudErrorKind::Timeout, "DEADLINE_EXCEEDED", "no answer in time");
    if (code != CURLE_OK) return MakeError(CloudErrorKind::Network, "UNAVAILABLE", curl->easyStrerror(code));
    // An HTTP error status is still a successful Result here: a 404 comes back with its body, and
    // the caller has to check the status.
    curl->easyGetinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace cloud
