// Measures sign-in and progress-document round trips against the running emulators (not a test; prints figures).
// Run: tests/peers/with-peers.sh build-cloud/tests/cloud/cloud_latency_probe [ROUNDS]
#include "services/cloud/AuthClient.h"
#include "services/cloud/ProgressDocumentClient.h"
#include "services/cloud/UnsignedIdToken.h"
#include "tests/cloud/PeerSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the samples by value, so sorting them leaves the caller's vector alone. There must be at
// least one sample: with none, size() - 1 wraps round and back() has nothing to return.
void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // The position is cut down to a whole index, with no averaging between neighbours. The default
    // 50 rounds leave 49 samples: the median is index 0.5 * 48 = 24, and p90 is 43.2, so index 43.
    auto at = [&](double q) { return samples[size_t(q * double(samples.size() - 1))]; };
    std::printf("%-34s n=%zu median %.2f ms  p90 %.2f ms  max %.2f ms\n", what, samples.size(), at(0.5), at(0.9),
                samples.back());
}

template <class T> void Await(const std::optional<T>& slot) {
    cloudtest::PumpUntil([&] { return slot.has_value(); });
}

} // namespace

/// Signs in ROUNDS fresh players and writes and reads each one's document, timing every step.
int main(int argc, char** argv) {
    if (!std::getenv("FIREBASE_AUTH_EMULATOR_HOST") || !std::getenv("FIRESTORE_EMULATOR_HOST")) {
        std::fprintf(stderr, "run through tests/peers/with-peers.sh (the emulators are not set)\n");
        return 2;
    }
    // Text that is no number gives 0 from atoi and is raised to 1. One round prints no figures,
    // because the first is dropped below.
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    cloud::CloudSettings settings = cloud::CloudSettings::FromEnvironment();
    std::vector<double> signIn, write, read, merged, total;
    for (int i = 0; i < rounds; ++i) {
        // Each round gets its own client and token store, so no sign-in can build on an earlier
        // round's. The document client draws its tokens from this auth client, hence the sign-in
        // before any write.
        cloud::AuthClient auth(settings, std::make_shared<cloud::MemoryTokenStore>());
        cloud::ProgressDocumentClient documents(settings, auth.IdTokens());
        cloud::IdpCredential credential{"playgames.google.com",
                                        cloud::MakeUnsignedIdToken(cloudtest::UniqueName("bench"), "B", "demo-test"),
                                        "", "http://localhost"};
        // Started after the clients and the credential are built, so their cost stays out of the
        // sign-in figure.
        auto start = Clock::now();
        std::optional<cloud::Result<cloud::CloudUser>> user;
        auth.SignInWithIdp(credential, [&](const auto& r) { user = r; });
        Await(user);
        auto signedIn = Clock::now();
        if (!user->Ok()) return 1;
        std::optional<cloud::Result<cloud::Done>> written;
        documents.WriteSave(user->Value().uid, "0_5_10", [&](const auto& r) { written = r; });
        Await(written);
        auto wrote = Clock::now();
        std::optional<cloud::Result<cloud::SaveDocument>> got;
        documents.ReadSave(user->Value().uid, [&](const auto& r) { got = r; });
        Await(got);
        auto done = Clock::now();
        std::optional<cloud::Result<cloud::Done>> mergedWrite;
        // The merge function ignores the stored text and returns a fixed one, so the figure is for
        // the round trips and not for merging work.
        documents.WriteSaveMerged(
            user->Value().uid, [](const std::optional<std::string>&) { return std::string("0_5_11"); },
            [&](const auto& r) { mergedWrite = r; });
        Await(mergedWrite);
        auto mergedDone = Clock::now();
        if (!written->Ok() || !got->Ok() || !mergedWrite->Ok()) return 1;
        if (i == 0) continue; // the first round includes connection set-up
        signIn.push_back(Millis(signedIn - start));
        write.push_back(Millis(wrote - signedIn));
        read.push_back(Millis(done - wrote));
        // Ends at the read; the merged save comes later and is reported only by itself.
        total.push_back(Millis(done - start));
        merged.push_back(Millis(mergedDone - done));
    }
    if (signIn.empty()) return 0;
    Report("sign-in (signInWithIdp)", signIn);
    Report("document write (commit)", write);
    Report("document read (GET)", read);
    Report("sign-in + write + read", total);
    Report("progress save (GET + conditional commit)", merged);
    return 0;
}
