// The refresh token in the desktop's secret service through libsecret, and the choice of store.
#include "engine/core/Log.h"
#include "services/cloud/TokenStore.h"

#include <cstdlib>

#ifdef SUDOKU_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace cloud {

#ifdef SUDOKU_HAVE_LIBSECRET
namespace {

// Keeps the refresh token in the desktop's secret service, or picks memory when that service
// cannot be reached. MakeTokenStore asks SecretServiceAnswers once and returns the matching store;
// a later failure does not switch stores, it is only logged. Save, Load, Clear and the probe share
// this schema and the "account" attribute, so changing either would leave existing entries
// unfound. The schema is static because its address is handed to libsecret.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.sudokustory.CloudSession";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0].name = "account";
        made.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return made;
    }();
    return &schema;
}

/// The token in the default collection of the secret service, one entry per account.
class SecretTokenStore : public TokenStore {
public:
    explicit SecretTokenStore(std::string account) : account(std::move(account)) {}

    // Storing under the same schema and account replaces the earlier entry. Failure is only
    // logged, so the caller cannot tell that the token was not kept.
    void Save(const std::string& refreshToken) override {
        GError* error = nullptr;
        // The attributes are a variable argument list of name and value pairs, so the closing
        // nullptr is required.
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Sudoku story cloud session",
                                   refreshToken.c_str(), nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "store");
    }

    std::optional<std::string> Load() override {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "look up");
        // Null means either no entry or a failed lookup; only the latter has been logged. The
        // caller sees no token in both cases.
        if (!secret) return std::nullopt;
        std::string token(secret);
        // The string belongs to libsecret's allocator, so it is copied first and then released
        // with the matching call, which also wipes it.
        secret_password_free(secret);
        return token;
    }

    void Clear() override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "clear");
    }

    bool Persistent() const override { return true; }

private:
    // Takes ownership of the error and frees it; null means success and logs nothing.
    static void Report(GError* error, const char* what) {
        if (!error) return;
        engine::Log::Warning(std::string("cloud: cannot ") + what +
                             " the session in the secret service: " + error->message);
        g_error_free(error);
    }

    std::string account;
};

// Checks in growing order of cost: the bus address, a connection to the service, then a real
// lookup. Finding no entry for "probe" is fine, as only an error counts as no answer.
bool SecretServiceAnswers() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    // Each error is freed before returning, and the pointer is still null when the lookup below
    // reuses it, as GLib requires.
    if (error) {
        g_error_free(error);
        return false;
    }
    if (!service) return false;
    g_object_unref(service);
    // A bus without a secret service answers the lookup with an error.
    gchar* probe = secret_password_lookup_sync(Schema(), nullptr, &error, "account", "probe", nullptr);
    if (probe) secret_password_free(probe);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

} // namespace
#endif

// Blocks on calls over the session bus while probing. Without libsecret in the build, the account
// is unused and the memory store is the only choice.
std::unique_ptr<TokenStore> MakeTokenStore(const std::string& account) {
#ifdef SUDOKU_HAVE_LIBSECRET
    if (SecretServiceAnswers()) return std::make_unique<SecretTokenStore>(account);
#else
    (void)account;
#endif
    engine::Log::Info("cloud: no secret service; the session is kept in memory only");
    return std::make_unique<MemoryTokenStore>();
}

} // namespace cloud
