// Release defaults, environment overrides and validation of the cloud settings.
#include "services/cloud/CloudSettings.h"

#include "services/cloud/ReleaseSettings.h"

#include <cstdlib>

namespace cloud {

namespace {

// Builds the cloud settings in layers and checks them. Release supplies the compiled-in values;
// FromEnvironment lays non-empty environment variables over its base and then runs Validate, which
// records the first malformed field in configError. SignInConfigured relies on that text, so a
// field changed later needs another Validate call before the answer reflects it. Empty credentials
// pass IsPlainToken and therefore validation; SignInConfigured is where the API key and client id
// are required, unless the auth emulator is in use.
bool IsPlainToken(std::string_view text) {
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

bool IsProjectId(std::string_view id) {
    if (id.empty() || id.size() > 63) return false;
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}

} // namespace

bool IsValidHostPort(std::string_view hostPort) {
    // Searching from the right finds the port's colon even when the host has colons of its own:
    // "[::1]:8080" splits into "[::1]" and "8080".
    auto colon = hostPort.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = hostPort.substr(0, colon);
    std::string_view port = hostPort.substr(colon + 1);
    // Five digits keep the number at 99999 or below, so the sum cannot overflow before the range
    // test.
    if (port.empty() || port.size() > 5) return false;
    int number = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 65535) return false;
    if (host.front() == '[') {
        // The minimum of 3 refuses "[]", which has nothing between its brackets.
        if (host.back() != ']' || host.size() < 3) return false;
        for (char c : host.substr(1, host.size() - 2)) {
            bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':';
            if (!ok) return false;
        }
        return true;
    }
    for (char c : host) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool CloudSettings::SignInConfigured() const {
    if (!configError.empty()) return false;
    if (AuthEmulator()) return true;
    return !apiKey.empty() && !oauthClientId.empty();
}

std::string CloudSettings::DatabasePath() const { return "projects/" + projectId + "/databases/" + databaseId; }

CloudSettings CloudSettings::Release() {
    CloudSettings settings;
    settings.projectId = release::projectId;
    settings.apiKey = release::apiKey;
    settings.oauthClientId = release::oauthClientId;
    settings.oauthClientSecret = release::oauthClientSecret;
    return settings;
}

CloudSettings CloudSettings::FromEnvironment(CloudSettings base) {
    auto take = [](std::string& field, const char* name) {
        // A variable that is set but empty counts as unset, so the environment can replace a value
        // but not clear it.
        if (const char* value = std::getenv(name); value && *value) field = value;
    };
    take(base.authEmulatorHost, "FIREBASE_AUTH_EMULATOR_HOST");
    take(base.documentEmulatorHost, "FIRESTORE_EMULATOR_HOST");
    // The later call wins: with both variables set, SUDOKU_CLOUD_PROJECT_ID replaces the value
    // just taken from GCLOUD_PROJECT.
    take(base.projectId, "GCLOUD_PROJECT");
    take(base.projectId, "SUDOKU_CLOUD_PROJECT_ID");
    take(base.apiKey, "SUDOKU_CLOUD_API_KEY");
    take(base.oauthClientId, "SUDOKU_OAUTH_CLIENT_ID");
    take(base.oauthClientSecret, "SUDOKU_OAUTH_CLIENT_SECRET");
    base.Validate();
    return base;
}

bool CloudSettings::Validate() {
    // Cleared first so that an error from an earlier run does not outlive the correction of its
    // field.
    configError.clear();
    // The chain stops at the first failure, so configError names one problem even when several
    // fields are malformed. "(default)" is let through by name because its parentheses would fail
    // IsProjectId, and an emulator host is checked only when set, since empty means that the
    // emulator is off.
    if (!IsProjectId(projectId))
        configError = "the project id must be 1-63 of [a-z0-9-]";
    else if (databaseId != "(default)" && !IsProjectId(databaseId))
        configError = "malformed database id";
    else if (!IsPlainToken(apiKey))
        configError = "the API key may hold only [A-Za-z0-9._-]";
    else if (!IsPlainToken(oauthClientId) || !IsPlainToken(oauthClientSecret))
        configError = "the OAuth client id and secret may hold only [A-Za-z0-9._-]";
    else if (AuthEmulator() && !IsValidHostPort(authEmulatorHost))
        configError = "FIREBASE_AUTH_EMULATOR_HOST must be host:port";
    else if (DocumentEmulator() && !IsValidHostPort(documentEmulatorHost))
        configError = "FIRESTORE_EMULATOR_HOST must be host:port";
    else if (!IsValidHostPort(documentHost))
        configError = "malformed document host";
    return configError.empty();
}

} // namespace cloud
