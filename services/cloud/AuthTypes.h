// Plain data of sign-in: the provider credential handed in, the signed-in user and the account's details.
#pragma once

#include <string>
#include <vector>

namespace cloud {

/// A credential from an identity provider, exchanged for a cloud user by AuthClient::SignInWithIdp.
struct IdpCredential {
    std::string providerId;                      ///< "google.com", "playgames.google.com", ...
    std::string idToken;                         ///< the provider's id token
    std::string accessToken;                     ///< optional provider access token
    std::string requestUri = "http://localhost"; ///< where the credential was received; the service requires one
};

/// The signed-in user as the game sees it; carries no token.
struct CloudUser {
    std::string uid;
    std::string displayName;
    std::string providerId; ///< the sign-in provider ("anonymous" for a guest account)
    bool isAnonymous = false;
    bool isNewUser = false;
};

/// The account as the service's look-up describes it.
struct AccountInfo {
    std::string uid;
    std::string displayName;
    std::string email;
    std::vector<std::string> providers; ///< linked providers' ids
};

} // namespace cloud
