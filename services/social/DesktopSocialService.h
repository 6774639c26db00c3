// The desktop games service: a local player profile, saved games and achievements as files in the data folder.
#pragma once

#include "services/social/AchievementStore.h"
#include "services/social/LocalProfile.h"
#include "services/social/SocialService.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace social {

/// How the desktop sign-in answers (to try the game's failure paths by hand or in tests).
enum class SignInBehaviour { Normal, Cancel, Fail };

/// Settings of the desktop games service.
struct DesktopSocialSettings {
    std::filesystem::path dataFolder;                 // the game's persistent data folder
    SignInBehaviour signIn = SignInBehaviour::Normal; // SUDOKU_GAMES_SIGNIN = "cancel" | "fail"
    std::string playerName = "Player";                // SUDOKU_PLAYER_NAME, used when the profile is made
    std::function<std::int64_t()> nowUnixMs;          // the clock (system clock when empty)

    /// The settings for `dataFolder`, with the environment's overrides.
    static DesktopSocialSettings FromEnvironment(std::filesystem::path dataFolder);
};

/// Files below `<data folder>/games/`: profile.txt, achievements.txt, saves/<name>.sav. A reset of the game's
/// preference store leaves them alone, as the mobile service's data lives outside the game.
class DesktopSocialService final : public SocialService {
public:
    explicit DesktopSocialService(DesktopSocialSettings settings);

    void Activate(bool debugLog) override;
    void Authenticate(bool interactive, std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override;
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    void OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                       std::function<void(SavedGameStatus, SavedGameMetadata)> done) override;
    void ReadSavedGame(const SavedGameMetadata& game,
                       std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) override;
    void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                         std::function<void(SavedGameStatus, SavedGameMetadata)> done) override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;

    /// The achievements the signed-in player has unlocked (for the in-game achievements screen).
    std::vector<UnlockedAchievement> UnlockedAchievements() const;
    /// Called when the game asks for the achievements screen (the in-game screen sets it).
    void SetAchievementsScreen(std::function<void()> open);
    /// Whether `Activate` has run.
    bool IsActivated() const { return activated; }
    /// Signs the player out (the profile file stays).
    void SignOut();

    /// The files of the service.
    std::filesystem::path ProfileFile() const;
    std::filesystem::path AchievementsFile() const;
    std::filesystem::path SavedGameFile(const std::string& name) const;

private:
    /// Whether the games folder or its saves folder is a symbolic link (its files would land outside the data folder).
    bool GamesFolderLinked() const;
    std::int64_t Now() const;
    void Debug(const std::string& line) const;

    DesktopSocialSettings settings;
    AchievementStore achievements;
    std::optional<LocalProfile> player;
    std::function<void()> achievementsScreen;
    bool activated = false;
    bool debugLog = false;
};

} // namespace social
