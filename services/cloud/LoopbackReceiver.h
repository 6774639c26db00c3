// The OAuth redirect receiver: a one-purpose HTTP listener on 127.0.0.1 with a random port.
#pragma once

#include "services/cloud/CancelSignal.h"
#include "services/cloud/CloudError.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace cloud {

/// Listens on 127.0.0.1 at a port the system picks and waits for the browser's redirect
/// "GET /?code=...&state=...". Not copyable; the socket closes with the object.
class LoopbackReceiver {
public:
    /// Opens the listener; fails with Internal when no socket can be bound.
    static Result<std::shared_ptr<LoopbackReceiver>> Open();
    ~LoopbackReceiver();
    LoopbackReceiver(const LoopbackReceiver&) = delete;
    LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

    /// The port it listens on.
    int Port() const { return port; }
    /// "http://127.0.0.1:PORT/", the redirect URI to register with the request.
    std::string RedirectUri() const;

    /// How long one connection may take to send its request before it is closed.
    static constexpr std::chrono::milliseconds connectionTimeout{2000};
    /// How many connections are served at once; a further one closes the oldest.
    static constexpr int connectionLimit = 16;

    /// Answers requests until one carries `expectedState`, then returns its code and closes the listener. A request
    /// with another state is answered 400 and ignored (it may be forged); "error=access_denied" ends with Canceled;
    /// other paths get 404. Connections are served side by side, each within connectionTimeout, so idle ones
    /// cannot hold up the answer. Fails with Timeout when nothing fitting arrives in `timeout`, with Canceled
    /// "CANCELLED" as soon as `cancel` fires.
    Result<std::string> WaitForCode(std::string_view expectedState, std::chrono::milliseconds timeout,
                                    const CancelSignal* cancel = nullptr);
    /// Whether the listener is still open.
    bool Listening() const { return listener >= 0; }

private:
    explicit LoopbackReceiver(int socket, int port) : listener(socket), port(port) {}

    int listener = -1;
    int port = 0;
};

} // namespace cloud
