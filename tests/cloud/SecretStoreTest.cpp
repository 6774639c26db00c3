// The refresh-token store in a real secret service: a private session bus and keyring daemon of this test's own.
#include "services/cloud/TokenStore.h"
#include "tests/cloud/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

/// A bus configuration without service activation, so only the keyring this test starts can answer.
std::string WriteBusConfig(const std::filesystem::path& home) {
    std::filesystem::create_directories(home);
    std::filesystem::path config = home / "bus.conf";
    std::FILE* file = std::fopen(config.c_str(), "w");
    if (!file) return config.string();
    std::fprintf(file,
                 "<busconfig><type>session</type><listen>unix:tmpdir=%s</listen><auth>EXTERNAL</auth>"
                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n",
                 home.c_str());
    std::fclose(file);
    return config.string();
}

/// A file holding the test keyring's password, for the daemon's standard input.
std::string PasswordFile(const std::filesystem::path& home) {
    std::filesystem::path file = home / "password";
    if (std::FILE* out = std::fopen(file.c_str(), "w")) {
        std::fputs("keyring-test", out);
        std::fclose(out);
    }
    return file.string();
}

/// A private bus with a secret service (gnome-keyring) whose keyrings live in a temporary folder; both are ended by
/// PID with the object.
class PrivateSecretService {
public:
    PrivateSecretService()
        : home(std::filesystem::temp_directory_path() / ("sudoku-keyring-" + std::to_string(getpid()))),
          bus({"dbus-daemon", "--config-file=" + WriteBusConfig(home), "--nofork", "--print-address=1"}) {
        address = bus.ReadLine();
        if (address.empty()) return;
        std::string env = "DBUS_SESSION_BUS_ADDRESS=" + address;
        keyring = std::make_unique<cloudtest::ChildProcess>(std::vector<std::string>{
            "env", env, "HOME=" + home.string(), "XDG_DATA_HOME=" + home.string(), "XDG_RUNTIME_DIR=" + home.string(),
            "sh", "-c", "exec gnome-keyring-daemon --foreground --unlock --components=secrets < \"$0\"",
            PasswordFile(home)});
    }

    /// Waits (bounded) until the keyring answers on the bus, with DBUS_SESSION_BUS_ADDRESS pointing at it.
    bool WaitUntilReady() {
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        for (int i = 0; i < 400; ++i) {
            if (cloud::MakeTokenStore("probe")->Persistent()) return true;
            usleep(25000);
        }
        return false;
    }
    ~PrivateSecretService() {
        keyring.reset();
        bus.Kill();
        std::filesystem::remove_all(home);
    }

    std::filesystem::path home;
    cloudtest::ChildProcess bus;
    std::unique_ptr<cloudtest::ChildProcess> keyring;
    std::string address;
};

TEST(SecretTokenStore, KeepsTheTokenInTheSecretServiceAcrossStores) {
    PrivateSecretService service;
    ASSERT_FALSE(service.address.empty()) << "dbus-daemon did not start (Debian package dbus)";
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string previous = saved ? saved : "";
    ASSERT_TRUE(service.WaitUntilReady()) << "gnome-keyring-daemon did not answer (Debian package gnome-keyring)";

    auto store = cloud::MakeTokenStore("demo-secret-test");
    EXPECT_TRUE(store->Persistent()) << "the secret service was not chosen";
    store->Clear();
    EXPECT_FALSE(store->Load().has_value());
    store->Save("refresh-token-1");
    auto again = cloud::MakeTokenStore("demo-secret-test"); // another object, as in a later run
    EXPECT_EQ(again->Load(), std::optional<std::string>("refresh-token-1"));
    auto other = cloud::MakeTokenStore("demo-other-project");
    EXPECT_FALSE(other->Load().has_value()) << "entries of different projects must not mix";
    again->Save("refresh-token-2");
    EXPECT_EQ(store->Load(), std::optional<std::string>("refresh-token-2"));
    store->Clear();
    EXPECT_FALSE(again->Load().has_value());

    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(SecretTokenStore, WithoutASessionBusTheTokenStaysInMemory) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string previous = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    auto store = cloud::MakeTokenStore("demo-secret-test");
    EXPECT_FALSE(store->Persistent());
    store->Save("t");
    EXPECT_EQ(store->Load(), std::optional<std::string>("t"));
    auto fresh = cloud::MakeTokenStore("demo-secret-test");
    EXPECT_FALSE(fresh->Load().has_value()) << "a memory store is not shared";
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
}

} // namespace
