// A games service that records what the game reports and answers with chosen outcomes (for checks of callers).
#pragma once

#include "services/social/SocialService.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Records achievement reports; answers every request at once with `reportAnswer`.
class RecordingSocialService final : public social::SocialService {
public:
    // Holds the id and percent of each ReportProgress call in call order. A repeated id is
    // appended again, so a check can see duplicate reports.
    std::vector<std::pair<std::string, double>> reports;
    // Read at the moment of each report, so a check that wants success sets it before the code
    // under test runs. Only ReportProgress uses it.
    bool reportAnswer = false;
    int screenRequests = 0;

    void Activate(bool) override {}
    void Authenticate(bool, std::function<void(social::SignInStatus)> done) override {
        // Runs inside the call, so no Pump is needed. The guard is there because calling an empty
        // std::function throws std::bad_function_call.
        if (done) done(social::SignInStatus::Canceled);
    }
    bool IsAuthenticated() const override { return false; }
    std::string PlayerId() const override { return {}; }
    std::string PlayerName() const override { return {}; }
    void OpenSavedGame(const std::string&, social::DataSource, social::ConflictStrategy,
                       std::function<void(social::SavedGameStatus, social::SavedGameMetadata)> done) override {
        if (done) done(social::SavedGameStatus::AuthenticationError, {});
    }
    void ReadSavedGame(const social::SavedGameMetadata&,
                       std::function<void(social::SavedGameStatus, std::vector<std::uint8_t>)> done) override {
        if (done) done(social::SavedGameStatus::AuthenticationError, {});
    }
    void CommitSavedGame(const social::SavedGameMetadata&, const social::SavedGameUpdate&, std::vector<std::uint8_t>,
                         std::function<void(social::SavedGameStatus, social::SavedGameMetadata)> done) override {
        if (done) done(social::SavedGameStatus::AuthenticationError, {});
    }
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override {
        // Recorded before the answer, so a callback that looks at reports already finds its own
        // entry.
        reports.emplace_back(achievementId, percent);
        if (done) done(reportAnswer);
    }
    void ShowAchievementsUI() override { ++screenRequests; }
};

} // namespace testing_support
