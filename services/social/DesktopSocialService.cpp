// Desktop games service: file work happens in the call, the answer is posted to the main thread's next frame.
#include "services/social/DesktopSocialService.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/social/AtomicFile.h"
#include "services/social/SavedGameFile.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace social {

namespace {

// Unset and empty variables both come back as "", so callers need only one test. The null check
// matters because building a std::string from a null pointer is undefined.
std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Keeps a display name to one printable line of at most 64 bytes.
std::string CleanName(std::string name) {
    // The cast to unsigned char keeps UTF-8 names intact: where char is signed, bytes from 0x80 up
    // are negative and would compare below ' ' and be blanked.
    for (char& c : name)
        if ((unsigned char)c < ' ') c = ' ';
    if (name.size() > 64) name.resize(64);
    return name.empty() ? std::string("Player") : name;
}

// Which stored version a conflicting commit keeps, by the strategy the open named.
bool NewVersionWins(ConflictStrategy strategy, const SavedGameMetadata& stored, const SavedGameUpdate& update) {
    switch (strategy) {
    case ConflictStrategy::UseLongestPlaytime:
        // A tie goes to the incoming commit: with 5000 stored and 5000 in the update, the new
        // version is written; with 4999 in the update, the stored one stays.
        return update.playedTime >= stored.playedTime;
    case ConflictStrategy::UseOriginal:
        return false;
    case ConflictStrategy::UseUnmerged:
    case ConflictStrategy::UseMostRecentlySaved:
        return true;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so this return
    // covers it and lets the new version win.
    return true;
}

} // namespace

DesktopSocialSettings DesktopSocialSettings::FromEnvironment(std::filesystem::path dataFolder) {
    DesktopSocialSettings settings;
    settings.dataFolder = std::move(dataFolder);
    std::string signIn = EnvironmentText("SUDOKU_GAMES_SIGNIN");
    // The match is exact and case-sensitive; any other text leaves the sign-in behaviour at
    // Normal.
    if (signIn == "cancel") settings.signIn = SignInBehaviour::Cancel;
    if (signIn == "fail") settings.signIn = SignInBehaviour::Fail;
    std::string name = EnvironmentText("SUDOKU_PLAYER_NAME");
    if (!name.empty()) settings.playerName = CleanName(name);
    return settings;
}

// The parameter hides the member and has been moved from by the time the store is built, hence
// `this->settings`. This also relies on `settings` being declared before `achievements` in the
// class, since members are initialised in declaration order.
DesktopSocialService::DesktopSocialService(DesktopSocialSettings settings)
    : settings(std::move(settings)), achievements(this->settings.dataFolder / "games" / "achievements.txt") {}

std::filesystem::path DesktopSocialService::ProfileFile() const {
    return settings.dataFolder / "games" / "profile.txt";
}

// Must name the same file as the path given to `achievements` in the constructor; the two are
// built separately.
std::filesystem::path DesktopSocialService::AchievementsFile() const {
    return settings.dataFolder / "games" / "achievements.txt";
}

// The name goes into the path unchecked, so the open, read and commit methods test it with
// IsValidSavedGameName before calling this. For example "g1_DATA" becomes games/saves/g1_DATA.sav.
std::filesystem::path DesktopSocialService::SavedGameFile(const std::string& name) const {
    return settings.dataFolder / "games" / "saves" / (name + ".sav");
}

std::int64_t DesktopSocialService::Now() const {
    if (settings.nowUnixMs) return settings.nowUnixMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Saved-game names carry the player id; lines never name them (player ids are not logged).
void DesktopSocialService::Debug(const std::string& line) const {
    if (debugLog) engine::Log::Info("[Games] " + line);
}

void DesktopSocialService::Activate(bool withDebugLog) {
    activated = true;
    debugLog = withDebugLog;
    Debug("activated (desktop games service, data in " + (settings.dataFolder / "games").string() + ")");
}

// The error_code overloads do not throw, and a folder that does not exist yet counts as not
// linked, so a first run passes.
bool DesktopSocialService::GamesFolderLinked() const {
    std::error_code error;
    const auto games = settings.dataFolder / "games";
    return std::filesystem::is_symlink(games, error) || std::filesystem::is_symlink(games / "saves", error);
}

// The sign-in state changes inside the call, while the answer arrives later through the main
// thread. With a player already set and none of the first three cases met, no branch runs and the
// answer is Success without reading the profile again.
void DesktopSocialService::Authenticate(bool interactive, std::function<void(SignInStatus)> done) {
    SignInStatus status = SignInStatus::Success;
    if (settings.signIn == SignInBehaviour::Cancel) {
        status = SignInStatus::Canceled;
    } else if (settings.signIn == SignInBehaviour::Fail) {
        status = SignInStatus::InternalError;
    } else if (GamesFolderLinked()) {
        // Its files would be written wherever the link points: no player, so nothing is written.
        status = SignInStatus::InternalError;
        engine::Log::Error("[Games] " + (settings.dataFolder / "games").string() +
                           " is a symbolic link, or its saves folder is; playing without the games service");
    } else if (!player) {
        // The open comes before the existence check because it may rename a damaged file aside.
        // After a rename the path is free and an interactive sign-in can make a new profile; a
        // file still in place blocks that, so it is never overwritten.
        std::optional<LocalProfile> profile = OpenLocalProfile(ProfileFile());
        std::error_code error;
        bool hasFile = std::filesystem::exists(ProfileFile(), error);
        if (!profile && hasFile) {
            status = SignInStatus::InternalError; // a damaged profile that could not be kept aside stays
        } else if (!profile && !interactive) {
            status = SignInStatus::Canceled; // nobody has signed in on this desktop yet
        } else if (!profile) {
            // The name is cleaned here too, because settings filled in directly do not pass
            // through FromEnvironment. The player is accepted only once the profile is saved;
            // otherwise the next run would make a different id.
            LocalProfile created = CreateLocalProfile(CleanName(settings.playerName));
            if (SaveLocalProfile(ProfileFile(), created))
                profile = created;
            else
                status = SignInStatus::InternalError;
        }
        if (profile) player = profile;
    }
    // A failed attempt also signs out a player from an earlier success, for instance when the
    // folder has become a link since.
    if (status != SignInStatus::Success) player.reset();
    Debug("sign-in " + std::string(interactive ? "(interactive) " : "") + "status " + std::to_string(int(status)));
    if (done) engine::MainThread::Post([done = std::move(done), status] { done(status); });
}

bool DesktopSocialService::IsAuthenticated() const { return player.has_value(); }

std::string DesktopSocialService::PlayerId() const { return player ? player->playerId : std::string(); }

std::string DesktopSocialService::PlayerName() const { return player ? player->displayName : std::string(); }

// With the profile file still there, a later non-interactive Authenticate can bring the same
// player back.
void DesktopSocialService::SignOut() { player.reset(); }

// The data source is ignored, as files are the only source here. Opening creates nothing on disk;
// it hands out metadata whose `isOpen` flag and revision the read and commit calls depend on.
void DesktopSocialService::OpenSavedGame(const std::string& name, DataSource, ConflictStrategy strategy,
                                         std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata metadata;
    metadata.name = name;
    metadata.strategy = strategy;
    if (!player) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!IsValidSavedGameName(name)) {
        status = SavedGameStatus::BadInputError;
    } else if (auto text = ReadWholeFile(SavedGameFile(name))) {
        std::optional<StoredSavedGame> stored = DecodeSavedGame(*text);
        if (stored) {
            // This replaces the whole struct, so the requested name, the strategy and the open
            // flag have to be set again afterwards.
            metadata = stored->metadata;
            metadata.name = name;
            metadata.strategy = strategy;
            metadata.isOpen = true;
        } else {
            status = SavedGameStatus::InternalError;
        }
    } else {
        metadata.isOpen = true; // a saved game that does not exist yet opens empty
    }
    Debug("open saved game status " + std::to_string(int(status)));
    if (done) engine::MainThread::Post([done = std::move(done), status, metadata] { done(status, metadata); });
}

// A game without a file yet reads as Success with no bytes, matching an open that starts empty.
void DesktopSocialService::ReadSavedGame(const SavedGameMetadata& game,
                                         std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<std::uint8_t> data;
    if (!player) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!game.isOpen || !IsValidSavedGameName(game.name)) {
        status = SavedGameStatus::BadInputError;
    } else if (auto text = ReadWholeFile(SavedGameFile(game.name))) {
        std::optional<StoredSavedGame> stored = DecodeSavedGame(*text);
        if (stored)
            data = std::move(stored->data);
        else
            status = SavedGameStatus::InternalError;
    }
    Debug("read saved game status " + std::to_string(int(status)) + ", " + std::to_string(data.size()) + " bytes");
    // The lambda is mutable so that the captured bytes can be moved on to the callback. The log
    // line above must come first, since `data` is emptied by the capture.
    if (done)
        engine::MainThread::Post(
            [done = std::move(done), status, data = std::move(data)]() mutable { done(status, std::move(data)); });
}

void DesktopSocialService::CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                           std::vector<std::uint8_t> data,
                                           std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata result = game;
    if (!player) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!game.isOpen || !IsValidSavedGameName(game.name)) {
        status = SavedGameStatus::BadInputError;
    } else {
        std::optional<StoredSavedGame> current;
        if (auto text = ReadWholeFile(SavedGameFile(game.name))) current = DecodeSavedGame(*text);
        // The revision detects writers in between. Opened at 3 and still 3 on disk, the commit
        // writes 4. If another commit has made it 4, then 4 differs from 3 and the strategy
        // decides; a winning new version is stored as 5.
        std::uint64_t storedRevision = current ? current->metadata.revision : 0;
        bool conflict = current && storedRevision != game.revision;
        if (conflict && !NewVersionWins(game.strategy, current->metadata, update)) {
            // The status stays Success although the caller's bytes are dropped; the returned
            // metadata describes the version that was kept.
            result = current->metadata; // another writer's version stays, as the open's strategy settles it
            Debug("a commit lost a conflict; the stored version stays");
        } else {
            StoredSavedGame next;
            next.metadata.name = game.name;
            next.metadata.description = update.description;
            next.metadata.playedTime = update.playedTime;
            next.metadata.lastModifiedUnixMs = Now();
            // Counting on from the stored revision, not the caller's, keeps the number rising, so
            // metadata from older opens still shows up as a conflict.
            next.metadata.revision = storedRevision + 1;
            next.data = std::move(data);
            if (WriteFileAtomically(SavedGameFile(game.name), EncodeSavedGame(next)))
                result = next.metadata;
            else
                status = SavedGameStatus::InternalError;
        }
        result.name = game.name;
    }
    // The returned metadata is closed on success and failure alike; passing it to another read or
    // commit gives BadInputError until the game is opened again.
    result.isOpen = false;
    Debug("commit saved game status " + std::to_string(int(status)));
    if (done) engine::MainThread::Post([done = std::move(done), status, result] { done(status, result); });
}

void DesktopSocialService::ReportProgress(const std::string& achievementId, double percent,
                                          std::function<void(bool)> done) {
    // The finite test turns away NaN and infinity. Progress below 100 is answered with true but
    // not stored: 50 changes nothing on disk, while 100 or more records the unlock and answers
    // false if the file cannot be written.
    bool ok =
        player.has_value() && AchievementStore::IsValidId(achievementId) && std::isfinite(percent) && percent >= 0;
    if (ok && percent >= 100.0) ok = achievements.Unlock(player->playerId, achievementId, Now());
    Debug("achievement " + achievementId + " progress " + std::to_string(percent) + (ok ? " taken" : " refused"));
    if (done) engine::MainThread::Post([done = std::move(done), ok] { done(ok); });
}

void DesktopSocialService::ShowAchievementsUI() {
    Debug("achievements screen requested");
    // The posted lambda holds its own copy of the callback, so replacing the screen before the
    // next frame does not affect a request already made.
    if (achievementsScreen)
        engine::MainThread::Post([open = achievementsScreen] { open(); });
    else
        engine::Log::Info("[Games] the achievements screen is not available in this scene");
}

std::vector<UnlockedAchievement> DesktopSocialService::UnlockedAchievements() const {
    if (!player) return {};
    return achievements.UnlockedBy(player->playerId);
}

// Setting an empty function takes the screen away again; requests then end in the log line
// instead.
void DesktopSocialService::SetAchievementsScreen(std::function<void()> open) { achievementsScreen = std::move(open); }

} // namespace social
