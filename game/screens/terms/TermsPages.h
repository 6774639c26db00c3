// The web addresses of the terms-of-service and privacy-policy pages, Korean or English by language.
#pragma once

#include <string>

namespace screens {

/// The four pages on one host; the host is a setting of the release (the app may replace it).
struct TermsPages {
    /// Scheme and host of the pages, without a trailing slash.
    static inline std::string host = "https://www.marlowen.example";

    /// The terms-of-service page: the Korean one for language 23, the English one for every other code.
    static std::string ServiceUrl(int language);
    /// The privacy-policy page: the Korean one for language 23, the English one for every other code.
    static std::string PrivacyUrl(int language);
};

} // namespace screens
