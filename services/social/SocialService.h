// The games service the game talks to (sign-in, player, saved games, achievements); desktop and mobile implement it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

/// Answer of a sign-in request (the mobile service's numbering).
enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

/// Answer of a saved-game request (the mobile service's numbering); every failure is treated alike.
enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

/// Where an open reads from.
enum class DataSource { ReadCacheOrNetwork = 0, ReadNetworkOnly = 1 };

/// How an open settles two versions of one saved game automatically.
enum class ConflictStrategy { UseLongestPlaytime = 0, UseOriginal = 1, UseUnmerged = 2, UseMostRecentlySaved = 3 };

/// What the service knows about one saved game.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::milliseconds playedTime{0};
    std::int64_t lastModifiedUnixMs = 0;
    std::uint64_t revision = 0; // increases with each commit; 0 for a saved game never written
    bool isOpen = false;
    ConflictStrategy strategy = ConflictStrategy::UseLongestPlaytime; // how the open asked conflicts to be settled

    /// One-line text form (for logs).
    std::string ToString() const;
};

/// The metadata a commit writes.
struct SavedGameUpdate {
    std::chrono::milliseconds playedTime{0};
    std::string description;
};

/// A games service. Every answer is delivered on the main thread, never inside the call that asked for it.
class SocialService {
public:
    virtual ~SocialService() = default;

    /// Makes this the platform's games service; with `debugLog` it logs each request.
    virtual void Activate(bool debugLog) = 0;
    /// Signs the local player in; `interactive` may create or choose a player, otherwise only a known one returns.
    virtual void Authenticate(bool interactive, std::function<void(SignInStatus)> done) = 0;
    /// Whether a player is signed in now.
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in player's id ("" when signed out).
    virtual std::string PlayerId() const = 0;
    /// The signed-in player's display name ("" when signed out).
    virtual std::string PlayerName() const = 0;

    /// Opens (creating when missing) the saved game `name`, settling conflicts by `strategy`.
    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                               std::function<void(SavedGameStatus, SavedGameMetadata)> done) = 0;
    /// Reads the bytes of an opened saved game.
    virtual void ReadSavedGame(const SavedGameMetadata& game,
                               std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) = 0;
    /// Replaces the bytes and metadata of an opened saved game and closes it.
    virtual void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                 std::vector<std::uint8_t> data,
                                 std::function<void(SavedGameStatus, SavedGameMetadata)> done) = 0;

    /// Reports progress (percent, 100 unlocks) of an achievement; `done` gets whether the service took it.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    /// Asks for the achievements screen.
    virtual void ShowAchievementsUI() = 0;
};

} // namespace social
