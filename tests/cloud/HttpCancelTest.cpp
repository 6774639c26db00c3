// The HTTP seam's cancel on quit: a request to a server that accepts the connection and never answers ends when
// the game closes, instead of holding it until the request's time-out.
#include "services/cloud/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A loopback port that takes connections and never answers.
class SilentServer {
public:
    SilentServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bool ready = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                     ::listen(socket_, 4) == 0 &&
                     ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (ready) port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (client_ >= 0) ::close(client_);
        if (socket_ >= 0) ::close(socket_);
    }
    int Port() const { return port_; }
    /// Waits for the client's connection and its first bytes: from then on the request is under way.
    bool AcceptRequest() {
        client_ = ::accept(socket_, nullptr, nullptr);
        char head[64];
        return client_ >= 0 && ::recv(client_, head, sizeof head, 0) > 0;
    }

private:
    int socket_ = -1, client_ = -1, port_ = 0;
};

cloud::HttpRequest Get(int port) {
    cloud::HttpRequest request;
    request.method = "GET";
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/v1/projects/demo-test";
    return request;
}

TEST(HttpCancelTest, ARequestUnderWayEndsAsCanceledWhenTheGameCloses) {
    SilentServer server;
    ASSERT_GT(server.Port(), 0) << "no loopback port to listen on";
    cloud::AllowHttpRequests();
    std::optional<cloud::Result<cloud::HttpResponse>> outcome;
    // Long enough that a request left to its time-out would end as Timeout, not Canceled.
    std::thread call([&] { outcome = cloud::PerformHttp(Get(server.Port()), 120s); });
    ASSERT_TRUE(server.AcceptRequest()) << "the request never reached the server";
    cloud::CancelHttpRequests();
    call.join();
    ASSERT_TRUE(outcome.has_value());
    ASSERT_FALSE(outcome->Ok());
    EXPECT_EQ(outcome->Error().kind, cloud::CloudErrorKind::Canceled) << outcome->Error().message;
    cloud::AllowHttpRequests();
}

TEST(HttpCancelTest, AfterTheCancelNewRequestsAreRefusedUntilAllowedAgain) {
    cloud::CancelHttpRequests();
    auto refused = cloud::PerformHttp(Get(1), 5s);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().kind, cloud::CloudErrorKind::Canceled);
    cloud::AllowHttpRequests();
    auto tried = cloud::PerformHttp(Get(1), 5s); // port 1: nothing listens, so the connection is refused
    ASSERT_FALSE(tried.Ok());
    EXPECT_EQ(tried.Error().kind, cloud::CloudErrorKind::Network) << tried.Error().message;
}

} // namespace
