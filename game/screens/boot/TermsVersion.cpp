// The accepted and the shipped version of the terms of use.
#include "game/screens/boot/TermsVersion.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"

#include <charconv>
#include <string>

namespace boot {

int ShippedTermsVersion() {
    auto text = engine::Resources::LoadText("text/legal/terms-version.txt");
    int version = 0;
    if (text) {
        const char* begin = text->data();
        const char* end = begin + text->size();
        // from_chars does not skip whitespace itself, so leading blanks would otherwise read as no
        // version.
        while (begin < end && (*begin == ' ' || *begin == '\n'))
            ++begin;
        auto [last, error] = std::from_chars(begin, end, version);
        // Parsing stops at the first character that is no digit, so "3\n" gives 3; zero or a
        // negative number counts as no version.
        if (error != std::errc() || last == begin || version < 1) version = 0;
    }
    if (version == 0) {
        engine::Log::Error("terms: text/legal/terms-version.txt is missing or holds no version; taking version 1");
        return 1;
    }
    return version;
}

int AcceptedTermsVersion(const engine::PrefStore& store) {
    if (store.HasKey("TermsVersion")) return store.GetInt("TermsVersion");
    return store.HasKey("TermsOfService") ? 1 : 0;
}

// A store with neither key gives 0 and ShippedTermsVersion returns at least 1, so a new player is
// asked.
bool TermsNeedAccepting(const engine::PrefStore& store, int shipped) { return AcceptedTermsVersion(store) < shipped; }

void RecordTermsAccepted(engine::PrefStore& store, int shipped) {
    // AcceptedTermsVersion looks only at whether this key exists, so the 0 still counts as an
    // acceptance.
    store.SetInt("TermsOfService", 0);
    store.SetInt("TermsVersion", shipped);
}

} // namespace boot
