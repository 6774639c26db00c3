// The loopback listener: poll-driven accept, one small request a connection, a plain answer page.
#include "services/cloud/LoopbackReceiver.h"

#include "services/cloud/UrlCodec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace cloud {

namespace {

using Clock = std::chrono::steady_clock;

// Waits on a loopback TCP port for the browser to bring back a sign-in code, handling one
// connection at a time on the calling thread. Open binds and listens, so a browser can connect and
// queue even before WaitForCode runs. WaitForCode then accepts each connection, has ReadHead
// collect the request head, checks path, state, error and code in that order, and replies through
// Answer before closing. Its waits are bounded by steady-clock deadlines, which MillisLeft turns
// into poll timeouts, clamped at 0 because a negative timeout would make poll wait forever.
int MillisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

/// Reads up to the end of the request head (or 8 KiB) before the deadline.
std::string ReadHead(int socket, Clock::time_point deadline) {
    std::string head;
    char buffer[1024];
    // TCP may split the head anywhere, so the whole text is searched again after each chunk; the
    // blank line can straddle two of them. The size is tested before a read, so the result can
    // reach 8191 + 1024 = 9215 bytes.
    while (head.size() < 8192 && head.find("\r\n\r\n") == std::string::npos) {
        pollfd p{socket, POLLIN, 0};
        // A time-out, a closed peer or an error just ends the loop, and the caller gets whatever
        // arrived, possibly nothing.
        if (poll(&p, 1, MillisLeft(deadline)) <= 0) break;
        ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, size_t(got));
    }
    return head;
}

void Answer(int socket, int status, const char* reason, const std::string& text) {
    // The text goes into the page unescaped, so pass fixed wording and never parts of the request.
    std::string page = "<!doctype html><meta charset=utf-8><title>Sudoku story</title><p>" + text + "</p>";
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                        "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                        std::to_string(page.size()) + "\r\n\r\n" + page;
    size_t sent = 0;
    // send may take only part of the reply, so the rest is offered again from the offset reached.
    // MSG_NOSIGNAL turns a browser that has already gone into an error return instead of a SIGPIPE
    // that would end the process.
    while (sent < reply.size()) {
        ssize_t n = send(socket, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += size_t(n);
    }
}

} // namespace

Result<std::shared_ptr<LoopbackReceiver>> LoopbackReceiver::Open() {
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return MakeError(CloudErrorKind::Internal, "SOCKET", "cannot create a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the system picks a free port
    socklen_t length = sizeof address;
    // Port 0 is resolved by bind, so getsockname must come after it to write the real port back
    // into the address; the constructor reads it from there in network byte order.
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, 8) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        return MakeError(CloudErrorKind::Internal, "SOCKET", "cannot listen on 127.0.0.1");
    }
    return std::shared_ptr<LoopbackReceiver>(new LoopbackReceiver(socket, ntohs(address.sin_port)));
}

LoopbackReceiver::~LoopbackReceiver() {
    if (listener >= 0) close(listener);
}

// The numeric address matches the IPv4-only socket, while a host name could resolve to IPv6. The
// path "/" is the one WaitForCode accepts.
std::string LoopbackReceiver::RedirectUri() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

Result<std::string> LoopbackReceiver::WaitForCode(std::string_view expectedState, std::chrono::milliseconds timeout) {
    // One deadline covers the whole wait, so stray requests do not prolong it.
    Clock::time_point deadline = Clock::now() + timeout;
    while (MillisLeft(deadline) > 0) {
        pollfd p{listener, POLLIN, 0};
        int ready = poll(&p, 1, MillisLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // A connection gets at most 5 seconds, so a silent one cannot use up the whole wait. With
        // 3 seconds left overall, it gets 3.
        std::string head = ReadHead(connection, std::min(deadline, Clock::now() + std::chrono::seconds(5)));

        // "GET /path?query HTTP/1.1"
        std::string target;
        // Anything but a complete GET request target leaves this empty, which then fails the path
        // test and is answered 404.
        if (head.starts_with("GET ")) {
            auto end = head.find(' ', 4);
            if (end != std::string::npos) target = head.substr(4, end - 4);
        }
        // For "/?code=a&state=b" the path is "/" and the query "code=a&state=b". Without a
        // question mark, substr takes the whole target as the path.
        auto question = target.find('?');
        std::string path = target.substr(0, question);
        auto query = ParseQuery(question == std::string::npos ? std::string_view()
                                                              : std::string_view(target).substr(question + 1));
        if (path != "/") {
            Answer(connection, 404, "Not Found", "Not here.");
            close(connection);
            continue;
        }
        // State is checked before error and code, so a request from elsewhere can neither end the
        // wait nor supply a code.
        auto state = query.find("state");
        if (state == query.end() || state->second != expectedState) {
            Answer(connection, 400, "Bad Request", "This sign-in answer does not belong to the game's request.");
            close(connection);
            continue;
        }
        if (auto error = query.find("error"); error != query.end()) {
            Answer(connection, 200, "OK", "Sign-in was not completed. You can close this tab.");
            close(connection);
            // Only a refusal by the user counts as Canceled; other OAuth errors are reported as
            // Service.
            CloudErrorKind kind = error->second == "access_denied" ? CloudErrorKind::Canceled : CloudErrorKind::Service;
            std::string code = ErrorCodeFrom(error->second, "OAUTH_ERROR");
            return MakeError(kind, code, "the browser sign-in ended without a code");
        }
        auto code = query.find("code");
        if (code == query.end() || code->second.empty()) {
            Answer(connection, 400, "Bad Request", "The sign-in answer carries no code.");
            close(connection);
            continue;
        }
        Answer(connection, 200, "OK", "Signed in. You can close this tab and return to the game.");
        close(connection);
        return code->second;
    }
    return MakeError(CloudErrorKind::Timeout, "DEADLINE_EXCEEDED", "the browser sign-in did not come back in time");
}

} // namespace cloud
