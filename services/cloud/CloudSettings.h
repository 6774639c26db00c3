// Settings of the cloud clients: project, API key, hosts, emulator switches, desktop sign-in client, deadlines.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace cloud {

/// Everything the cloud clients need to know about where to talk to. Values come from the release configuration
/// and may be overridden by the environment (see FromEnvironment).
struct CloudSettings {
    std::string projectId;
    std::string databaseId = "(default)";
    std::string apiKey;
    /// Production hosts (HTTPS or TLS gRPC, certificates always verified).
    std::string accountsHost = "identitytoolkit.googleapis.com";
    std::string tokenHost = "securetoken.googleapis.com";
    std::string documentHost = "firestore.googleapis.com:443";
    /// host:port of the local emulators; empty outside emulator mode.
    std::string authEmulatorHost;
    std::string documentEmulatorHost;
    /// Google sign-in for installed apps.
    std::string oauthClientId;
    std::string oauthClientSecret;
    std::string oauthAuthorizeUrl = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string oauthTokenUrl = "https://oauth2.googleapis.com/token";
    /// How long the player has to finish the browser sign-in.
    std::chrono::milliseconds browserTimeout{std::chrono::minutes(3)};
    /// Deadline of every network call.
    std::chrono::milliseconds callTimeout{std::chrono::seconds(10)};
    /// Non-empty when a setting is malformed; every call then fails with NotConfigured and this text.
    std::string configError;

    /// Whether sign-in talks to the local emulator (plain HTTP, unsigned tokens accepted).
    bool AuthEmulator() const { return !authEmulatorHost.empty(); }
    /// Whether the document client talks to the local emulator (insecure channel, emulator headers).
    bool DocumentEmulator() const { return !documentEmulatorHost.empty(); }
    /// Whether a sign-in can work: settings valid, and the local emulator or an API key with a desktop OAuth client.
    bool SignInConfigured() const;
    /// "projects/{projectId}/databases/{databaseId}".
    std::string DatabasePath() const;

    /// The compiled-in release configuration.
    static CloudSettings Release();
    /// `base` with the environment's overrides: FIREBASE_AUTH_EMULATOR_HOST, FIRESTORE_EMULATOR_HOST,
    /// SUDOKU_CLOUD_PROJECT_ID (or GCLOUD_PROJECT), SUDOKU_CLOUD_API_KEY, SUDOKU_OAUTH_CLIENT_ID,
    /// SUDOKU_OAUTH_CLIENT_SECRET. Malformed values set configError.
    static CloudSettings FromEnvironment(CloudSettings base = Release());
    /// Checks every field and fills configError when one is malformed; returns whether all are fine.
    bool Validate();
};

/// True for "host:port" with a host of letters, digits, '.', '-' (or a bracketed IPv6 address) and a port 1–65535.
bool IsValidHostPort(std::string_view hostPort);

} // namespace cloud
