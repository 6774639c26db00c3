// The loopback listener: poll-driven accept, one small request a connection, a plain answer page.
#include "services/cloud/LoopbackReceiver.h"

#include "services/cloud/UrlCodec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace cloud {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds down to whole milliseconds and never goes below zero, since a negative time-out would
// make poll wait without end. With 0.4 ms left it gives 0, which the caller raises to 1.
int MillisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Sends a whole reply and leaves closing the socket to the caller. `text` goes into the page
// unescaped, so pass only fixed wording, as Serve does.
void Answer(int socket, int status, const char* reason, const std::string& text) {
    std::string page = "<!doctype html><meta charset=utf-8><title>Sudoku story</title><p>" + text + "</p>";
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                        "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                        std::to_string(page.size()) + "\r\n\r\n" + page;
    size_t sent = 0;
    while (sent < reply.size()) {
        // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a connection
        // the browser has already closed into an error instead of a SIGPIPE that would end the
        // process.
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
    // The order matters: bind settles the port, and getsockname then writes it back into
    // `address`, where it was 0 until now.
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, 8) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        return MakeError(CloudErrorKind::Internal, "SOCKET", "cannot listen on 127.0.0.1");
    }
    // The constructor is private, so make_shared cannot reach it. From here the receiver owns the
    // socket and its destructor closes it.
    return std::shared_ptr<LoopbackReceiver>(new LoopbackReceiver(socket, ntohs(address.sin_port)));
}

LoopbackReceiver::~LoopbackReceiver() {
    if (listener >= 0) close(listener);
}

std::string LoopbackReceiver::RedirectUri() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

namespace {

/// One browser connection: what it has sent so far and when it must be done.
struct Connection {
    int socket = -1;
    std::string head;
    Clock::time_point deadline;
};

/// What one complete request asks for.
struct Verdict {
    bool done = false; ///< the wait ends with `result`
    // Meaningful only when `done` is true; otherwise it stays an empty string that nobody reads.
    Result<std::string> result = std::string();
};

// Answers one request and decides whether it ends the wait. A default Verdict means "keep
// listening", so a stray request costs the player nothing. The caller closes the connection.
Verdict Serve(int connection, const std::string& head, std::string_view expectedState) {
    // "GET /path?query HTTP/1.1"
    std::string target;
    if (head.starts_with("GET ")) {
        // For "GET /?code=a&state=b HTTP/1.1" the search starts after "GET " and stops at the
        // space before HTTP, leaving "/?code=a&state=b". Another method or a cut-off line leaves
        // the target empty, which gets the 404 below.
        auto end = head.find(' ', 4);
        if (end != std::string::npos) target = head.substr(4, end - 4);
    }
    auto question = target.find('?');
    std::string path = target.substr(0, question);
    auto query =
        ParseQuery(question == std::string::npos ? std::string_view() : std::string_view(target).substr(question + 1));
    // Browsers also ask for things like /favicon.ico on their own; those must not end the wait.
    if (path != "/") {
        Answer(connection, 404, "Not Found", "Not here.");
        return {};
    }
    // Checked before `error` and `code`, so that a request without the expected state can neither
    // deliver a code nor break off the sign-in.
    auto state = query.find("state");
    if (state == query.end() || state->second != expectedState) {
        Answer(connection, 400, "Bad Request", "This sign-in answer does not belong to the game's request.");
        return {};
    }
    if (auto error = query.find("error"); error != query.end()) {
        Answer(connection, 200, "OK", "Sign-in was not completed. You can close this tab.");
        CloudErrorKind kind = error->second == "access_denied" ? CloudErrorKind::Canceled : CloudErrorKind::Service;
        return {true, MakeError(kind, ErrorCodeFrom(error->second, "OAUTH_ERROR"),
                                "the browser sign-in ended without a code")};
    }
    auto code = query.find("code");
    if (code == query.end() || code->second.empty()) {
        Answer(connection, 400, "Bad Request", "The sign-in answer carries no code.");
        return {};
    }
    Answer(connection, 200, "OK", "Signed in. You can close this tab and return to the game.");
    return {true, code->second};
}

} // namespace

Result<std::string> LoopbackReceiver::WaitForCode(std::string_view expectedState, std::chrono::milliseconds timeout,
                                                  const CancelSignal* cancel) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::vector<Connection> open;
    auto closeAll = [&] {
        for (Connection& c : open)
            close(c.socket);
        open.clear();
    };
    // Every ending except the time-out goes through here. A later call then finds the listener at
    // -1 and fails at once.
    auto finish = [&](Result<std::string> result) {
        closeAll();
        // The first valid answer ends the listening: nothing else is taken on this port.
        if (listener >= 0) close(listener);
        listener = -1;
        return result;
    };
    if (listener < 0) return MakeError(CloudErrorKind::Internal, "SOCKET", "the listener is closed");
    while (true) {
        if (cancel && cancel->Fired())
            return finish(MakeError(CloudErrorKind::Canceled, "CANCELLED", "the sign-in was cancelled"));
        Clock::time_point now = Clock::now();
        if (now >= deadline) break;
        // Connections past their own deadline are dropped.
        for (auto it = open.begin(); it != open.end();) {
            if (now >= it->deadline) {
                close(it->socket);
                it = open.erase(it);
            } else {
                ++it;
            }
        }
        // Sleep no longer than the nearest deadline: with 60 s left overall and a connection due
        // in 1.5 s, poll returns after 1.5 s so that the connection can be dropped.
        Clock::time_point wake = deadline;
        for (const Connection& c : open)
            wake = std::min(wake, c.deadline);
        std::vector<pollfd> watched;
        watched.push_back({listener, POLLIN, 0});
        // This entry only wakes poll; its revents are not read, because Fired() at the top of the
        // loop decides.
        if (cancel && cancel->Fd() >= 0) watched.push_back({cancel->Fd(), POLLIN, 0});
        // Index of the first connection in `watched`: 1, or 2 with a cancel descriptor. Entry
        // `first + k` belongs to `open[k]`, so `open` must not change until the loop over them is
        // over.
        const size_t first = watched.size();
        for (const Connection& c : open)
            watched.push_back({c.socket, POLLIN, 0});
        int ready = poll(watched.data(), nfds_t(watched.size()), std::max(1, MillisLeft(wake)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        // Nothing arrived, so a deadline has probably passed; the top of the loop sorts out which.
        if (ready == 0) continue;
        // Requests first (in order of arrival), then new connections.
        std::vector<int> finished;
        for (size_t i = first; i < watched.size(); ++i) {
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Connection& c = open[i - first];
            char buffer[1024];
            ssize_t got = recv(c.socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                // Only noted here, since erasing now would shift the indexes that tie `open` to
                // `watched`.
                finished.push_back(c.socket);
                continue;
            }
            c.head.append(buffer, size_t(got));
            // A request may come in pieces, so wait for the blank line that ends its headers. From
            // 8192 bytes on it is served as it stands, which keeps `head` below 8192 + 1024 bytes.
            if (c.head.find("\r\n\r\n") == std::string::npos && c.head.size() < 8192) continue;
            Verdict verdict = Serve(c.socket, c.head, expectedState);
            finished.push_back(c.socket);
            // Sockets noted in `finished` are still in `open`, so finish closes each of them
            // exactly once.
            if (verdict.done) return finish(verdict.result);
        }
        for (int socket : finished) {
            close(socket);
            std::erase_if(open, [socket](const Connection& c) { return c.socket == socket; });
        }
        // Takes one connection a round; others stay in the listen queue and make the next poll
        // return at once.
        if (watched[0].revents & POLLIN) {
            int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection >= 0) {
                if (int(open.size()) >= connectionLimit) {
                    // New connections are appended, so the front is the oldest.
                    close(open.front().socket);
                    open.erase(open.begin());
                }
                open.push_back({connection, {}, Clock::now() + connectionTimeout});
            }
        }
    }
    // Only the browser connections close here; the listener stays open until the receiver is
    // destroyed.
    closeAll();
    return MakeError(CloudErrorKind::Timeout, "DEADLINE_EXCEEDED", "the browser sign-in did not come back in time");
}

} // namespace cloud
