// Which version of the terms of use the player accepted, and whether the shipped terms are newer.
#pragma once

namespace engine {
class PrefStore;
}

namespace boot {

/// The version of the terms that ships with the game (`text/legal/terms-version.txt`, beside the texts); 1 when the
/// file is missing or unreadable (logged).
int ShippedTermsVersion();
/// The version the player accepted: "TermsVersion", else 1 for an acceptance stored before versions were kept (a
/// bare "TermsOfService"), else 0 (never accepted).
int AcceptedTermsVersion(const engine::PrefStore& store);
/// Whether the terms must be shown at start: never accepted, or accepted in an older version than `shipped`.
bool TermsNeedAccepting(const engine::PrefStore& store, int shipped);
/// Records that the player accepted the terms of version `shipped`.
void RecordTermsAccepted(engine::PrefStore& store, int shipped);

} // namespace boot
