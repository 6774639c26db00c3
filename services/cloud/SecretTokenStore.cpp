// The refresh token in the desktop's secret service through libsecret, and the choice of store. libsecret (and the
// GLib it brings) is opened with dlopen when the store is first needed, so a start without sign-in maps none of it.
#include "engine/core/Log.h"
#include "services/cloud/TokenStore.h"

#include <cstdlib>

#ifdef SUDOKU_HAVE_LIBSECRET
#include <dlfcn.h>
#include <libsecret/secret.h>
#endif

namespace cloud {

#ifdef SUDOKU_HAVE_LIBSECRET
namespace {

/// The libsecret and GLib entry points the store uses.
struct SecretApi {
    gboolean (*store)(const SecretSchema*, const gchar*, const gchar*, const gchar*, GCancellable*, GError**,
                      ...) = nullptr;
    gchar* (*lookup)(const SecretSchema*, GCancellable*, GError**, ...) = nullptr;
    gboolean (*clear)(const SecretSchema*, GCancellable*, GError**, ...) = nullptr;
    void (*freePassword)(gchar*) = nullptr;
    SecretService* (*serviceGet)(SecretServiceFlags, GCancellable*, GError**) = nullptr;
    void (*objectUnref)(gpointer) = nullptr;
    void (*errorFree)(GError*) = nullptr;
};

template <class F> bool Bind(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(dlsym(library, name));
    return target != nullptr;
}

/// libsecret, opened once and kept for the run (GLib's types cannot be unloaded); null when it is not installed.
const SecretApi* Secret() {
    static const SecretApi* api = []() -> const SecretApi* {
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static SecretApi made;
        // dlsym on the handle also finds GLib's functions, which libsecret depends on.
        bool bound = Bind(library, "secret_password_store_sync", made.store) &&
                     Bind(library, "secret_password_lookup_sync", made.lookup) &&
                     Bind(library, "secret_password_clear_sync", made.clear) &&
                     Bind(library, "secret_password_free", made.freePassword) &&
                     Bind(library, "secret_service_get_sync", made.serviceGet) &&
                     Bind(library, "g_object_unref", made.objectUnref) && Bind(library, "g_error_free", made.errorFree);
        return bound ? &made : nullptr;
    }();
    return api;
}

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

    void Save(const std::string& refreshToken) override {
        GError* error = nullptr;
        Secret()->store(Schema(), SECRET_COLLECTION_DEFAULT, "Sudoku story cloud session", refreshToken.c_str(),
                        nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "store");
    }

    std::optional<std::string> Load() override {
        GError* error = nullptr;
        gchar* secret = Secret()->lookup(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "look up");
        if (!secret) return std::nullopt;
        std::string token(secret);
        Secret()->freePassword(secret);
        return token;
    }

    void Clear() override {
        GError* error = nullptr;
        Secret()->clear(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
        Report(error, "clear");
    }

    bool Persistent() const override { return true; }

private:
    static void Report(GError* error, const char* what) {
        if (!error) return;
        engine::Log::Warning(std::string("cloud: cannot ") + what +
                             " the session in the secret service: " + error->message);
        Secret()->errorFree(error);
    }

    std::string account;
};

bool SecretServiceAnswers() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    const SecretApi* api = Secret();
    if (!api) return false;
    GError* error = nullptr;
    SecretService* service = api->serviceGet(SECRET_SERVICE_NONE, nullptr, &error);
    if (error) {
        api->errorFree(error);
        return false;
    }
    if (!service) return false;
    api->objectUnref(service);
    // A bus without a secret service answers the lookup with an error.
    gchar* probe = api->lookup(Schema(), nullptr, &error, "account", "probe", nullptr);
    if (probe) api->freePassword(probe);
    if (error) {
        api->errorFree(error);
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
