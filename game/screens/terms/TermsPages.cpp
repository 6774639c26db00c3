// Page addresses by language.
#include "game/screens/terms/TermsPages.h"

namespace screens {

namespace {
// Joins the current host with a path that starts with a slash on each call, so a replaced host
// applies to the next address.
constexpr int korean = 23;
}

std::string TermsPages::ServiceUrl(int language) {
    return host + (language == korean ? "/game/marlowen_terms.htm" : "/game/en_marlowen_terms.htm");
}

std::string TermsPages::PrivacyUrl(int language) {
    return host + (language == korean ? "/game/marlowen_personal.htm" : "/game/en_marlowen_privacy_policy.htm");
}

} // namespace screens
