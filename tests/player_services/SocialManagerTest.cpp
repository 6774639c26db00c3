// SocialManager's save and load sequences over the real desktop games service in a temporary data folder.
#include "services/social/SocialManager.h"

#include "Pump.h"
#include "TempFolder.h"
#include "services/social/AtomicFile.h"
#include "services/social/DesktopSocialService.h"
#include "services/social/SavedGameFile.h"

#include <gtest/gtest.h>

#include <optional>

using namespace social;
using testing_support::Pump;

namespace {

// 2026-12-23 06:40:05.250 UTC.
const std::chrono::system_clock::time_point fixedNow = std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) +
                                                       std::chrono::hours(6) + std::chrono::minutes(40) +
                                                       std::chrono::seconds(5) + std::chrono::milliseconds(250);

// Member order matters. The folder comes first because the service's settings need its path, and
// the service comes before the manager that uses it. Destruction runs in reverse, so the manager
// goes first and the folder is removed last.
struct Fixture {
    testing_support::TempFolder folder;
    DesktopSocialService service;
    SocialManager manager;
    // The texts given to userData and the results given to Recorder callbacks, in order of
    // arrival. Comparing whole vectors also catches an answer that comes twice.
    std::vector<std::string> imported;
    std::vector<bool> answers;

    explicit Fixture(SignInBehaviour behaviour = SignInBehaviour::Normal)
        : service(MakeSettings(folder.Path(), behaviour)), manager(service) {
        // The hook holds this, so a Fixture has to stay where it was built; the deleted copy
        // constructor of TempFolder keeps it from being copied.
        manager.userData = [this](const std::string& text) { imported.push_back(text); };
        // A fixed time lets the tests compare the description and played time of a save exactly.
        manager.clock = [] { return fixedNow; };
    }

    static DesktopSocialSettings MakeSettings(const std::filesystem::path& folder, SignInBehaviour behaviour) {
        DesktopSocialSettings settings;
        settings.dataFolder = folder;
        settings.signIn = behaviour;
        return settings;
    }

    std::function<void(bool)> Recorder() {
        return [this](bool ok) { answers.push_back(ok); };
    }

    // Writes the player's saved game directly, as an earlier run of the game would have left it.
    void StoreSavedGame(const std::string& text) {
        // A second service on the same folder leaves the fixture's own service signed out. The two
        // meet through the files: the player created here is the one that the fixture's service
        // later signs in.
        DesktopSocialService writer(MakeSettings(folder.Path(), SignInBehaviour::Normal));
        writer.Authenticate(true, {});
        StoredSavedGame game;
        game.metadata.revision = 1;
        game.data.assign(text.begin(), text.end());
        // A failed ASSERT leaves only this helper, not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(WriteFileAtomically(writer.SavedGameFile(writer.PlayerId() + "_DATA"), EncodeSavedGame(game)));
        // Drains whatever is still queued, so the test's own Pump starts from an empty queue.
        Pump();
    }

    // Reads the file through a fresh service, so the result shows what is on disk and not what the
    // fixture's service holds in memory. It is nullopt when there is no file to read.
    std::optional<StoredSavedGame> StoredGame() {
        DesktopSocialService reader(MakeSettings(folder.Path(), SignInBehaviour::Normal));
        reader.Authenticate(false, {});
        Pump();
        auto text = ReadWholeFile(reader.SavedGameFile(reader.PlayerId() + "_DATA"));
        if (!text) return std::nullopt;
        return DecodeSavedGame(*text);
    }
};

} // namespace

TEST(SocialManager, PublishesItselfAsInstance) {
    // Instance follows the manager's lifetime: set on construction, null again after destruction.
    // This first check also needs every earlier test in the process to have destroyed its manager.
    EXPECT_EQ(SocialManager::Instance, nullptr);
    {
        Fixture f;
        EXPECT_EQ(SocialManager::Instance, &f.manager);
    }
    EXPECT_EQ(SocialManager::Instance, nullptr);
}

TEST(SocialManager, InitializeActivatesTheService) {
    Fixture f;
    EXPECT_FALSE(f.service.IsActivated());
    f.manager.InitSocialPlatform();
    EXPECT_TRUE(f.service.IsActivated());
}

TEST(SocialManager, InitializeSignsAReturningPlayerInSilently) {
    for (bool returning : {true, false}) {
        SCOPED_TRACE(returning ? "returning player" : "new player");
        Fixture f;
        if (returning) {
            // Written after the service was constructed, so the test also requires the profile to
            // be read at sign-in and not at construction.
            ASSERT_TRUE(WriteFileAtomically(f.service.ProfileFile(), "id=g5\nname=Wolf\n"));
        }
        f.manager.Initialize();
        // Checked before Pump: the silent sign-in must take effect within Initialize itself.
        EXPECT_EQ(f.manager.IsAuthenticated(), returning);
        EXPECT_EQ(f.service.PlayerId(), returning ? "g5" : "");
        EXPECT_EQ(std::filesystem::exists(f.service.ProfileFile()), returning) << "nobody is asked to sign in";
        Pump();
    }
}

TEST(SocialManager, LoadOfAnEmptySavedGameEndsTheLoad) {
    Fixture f;
    f.manager.LoadFromCloud(f.Recorder());
    Pump();
    EXPECT_FALSE(f.manager.IsOnLoading());
    // Having nothing stored counts as a successful load. Only the import is skipped, because there
    // is no text to hand on.
    EXPECT_TRUE(f.manager.bLoadSuccess);
    EXPECT_EQ(f.answers, std::vector<bool>{true});
    EXPECT_TRUE(f.imported.empty());
    // The callback is dropped once answered, so a later change of the loading flag cannot answer
    // it again.
    EXPECT_FALSE(f.manager.loadCallback);
}

TEST(SocialManager, LoadHandsNonEmptyTextToThePlayerRecords) {
    Fixture f;
    f.StoreSavedGame("EARLIER-FORMAT-TEXT");
    f.manager.LoadFromCloud(f.Recorder());
    // Nothing may be answered inside the call; the result arrives through the main thread's queue.
    EXPECT_TRUE(f.answers.empty());
    Pump();
    EXPECT_EQ(f.imported, std::vector<std::string>{"EARLIER-FORMAT-TEXT"});
    EXPECT_EQ(f.answers, std::vector<bool>{true});
    EXPECT_FALSE(f.manager.IsOnLoading());
    EXPECT_EQ(f.manager.SavedGameName(), f.service.PlayerId() + "_DATA");
}

TEST(SocialManager, LoadOutcomesTable) {
    struct Case {
        std::string name;
        SignInBehaviour signIn;
        std::string stored; // "" none; "damaged" a broken file
        bool answer;
        bool loadSuccess;
    };
    // A missing saved game and a damaged one must stay distinct. The first is a new player, whose
    // load succeeds and who may then save; the second must fail, so that it is not taken for an
    // empty game.
    const std::vector<Case> cases = {
        {"sign-in cancelled", SignInBehaviour::Cancel, "", false, false},
        {"sign-in failed", SignInBehaviour::Fail, "", false, false},
        {"damaged saved game", SignInBehaviour::Normal, "damaged", false, false},
        {"no saved game yet", SignInBehaviour::Normal, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.signIn);
        if (c.stored == "damaged") {
            // The damaged file is written under the player id that this writer creates, which the
            // fixture's service then finds in the shared folder.
            DesktopSocialService writer(Fixture::MakeSettings(f.folder.Path(), SignInBehaviour::Normal));
            writer.Authenticate(true, {});
            ASSERT_TRUE(WriteFileAtomically(writer.SavedGameFile(writer.PlayerId() + "_DATA"), "broken"));
            Pump();
        }
        f.manager.LoadFromCloud(f.Recorder());
        Pump();
        EXPECT_EQ(f.answers, std::vector<bool>{c.answer});
        EXPECT_EQ(f.manager.bLoadSuccess, c.loadSuccess);
        EXPECT_FALSE(f.manager.IsOnLoading());
        EXPECT_TRUE(f.imported.empty());
    }
}

TEST(SocialManager, SaveWithoutNetworkAnswersFalseAtOnceAndSignsNobodyIn) {
    Fixture f;
    f.manager.isNetworkReachable = [] { return false; };
    f.manager.SaveToCloud("text", f.Recorder());
    EXPECT_EQ(f.answers, std::vector<bool>{false});
    Pump();
    // Compared again after Pump to show that no second answer was queued behind the immediate one.
    EXPECT_EQ(f.answers, std::vector<bool>{false});
    EXPECT_FALSE(f.service.IsAuthenticated());
    EXPECT_FALSE(std::filesystem::exists(f.service.ProfileFile()));
    EXPECT_FALSE(f.manager.IsOnSaving());
}

TEST(SocialManager, SaveBeforeAnyLoadLoadsInsteadAndWritesNothing) {
    Fixture f;
    f.StoreSavedGame("OLD-TEXT-LONGER-THAN-FOUR");
    // With no load done yet, the call turns into a load: the stored text goes to userData and the
    // callback gets the load's result. If the save went ahead, its empty text would replace the
    // stored game, as it does in ResetAfterALoadEmptiesTheSavedGame.
    f.manager.SaveToCloud("", f.Recorder());
    Pump();
    EXPECT_EQ(f.imported, std::vector<std::string>{"OLD-TEXT-LONGER-THAN-FOUR"});
    EXPECT_EQ(f.answers, std::vector<bool>{true});
    auto stored = f.StoredGame();
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()), "OLD-TEXT-LONGER-THAN-FOUR");
}

TEST(SocialManager, ResetAfterALoadEmptiesTheSavedGame) {
    Fixture f;
    f.StoreSavedGame("OLD-TEXT");
    // This load is what allows the save below to write. It is started without a callback, so
    // answers holds the save's result alone.
    f.manager.LoadFromCloud();
    Pump();
    f.manager.SaveToCloud("", f.Recorder());
    // The flag is raised within the call and stays up until the queued steps have run.
    EXPECT_TRUE(f.manager.IsOnSaving());
    Pump();
    EXPECT_FALSE(f.manager.IsOnSaving());
    EXPECT_EQ(f.answers, std::vector<bool>{true});
    auto stored = f.StoredGame();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->data.empty());
    EXPECT_EQ(stored->metadata.description, "Saved at 2026-12-23 06:40:05");
    // Played time is the time since midnight UTC: 21600 + 2400 + 5 = 24005 seconds, plus 250 ms,
    // gives 24005250 ms.
    EXPECT_EQ(stored->metadata.playedTime, std::chrono::milliseconds((6 * 3600 + 40 * 60 + 5) * 1000 + 250));
}

TEST(SocialManager, SaveFailuresAnswerFalseAndReturnToIdle) {
    struct Case {
        std::string name;
        bool signOut;
        bool damage;
    };
    const std::vector<Case> cases = {{"signed out after the load", true, false}, {"damaged saved game", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Both rows begin with a good load, because a save without one would turn into a load. The
        // sign-out or the damage comes after it, so the failure belongs to the save.
        f.manager.LoadFromCloud();
        Pump();
        ASSERT_TRUE(f.manager.bLoadSuccess);
        if (c.signOut) f.service.SignOut();
        if (c.damage) {
            ASSERT_TRUE(WriteFileAtomically(f.service.SavedGameFile(f.manager.SavedGameName()), "broken"));
        }
        f.manager.SaveToCloud("new text", f.Recorder());
        Pump();
        EXPECT_EQ(f.answers, std::vector<bool>{false});
        EXPECT_FALSE(f.manager.IsOnSaving());
        EXPECT_FALSE(f.manager.bSaveSuccess);
    }
}

TEST(SocialManager, SaveThenLoadRoundTrip) {
    Fixture f;
    f.manager.LoadFromCloud();
    Pump();
    // The Korean letters take several bytes each in UTF-8, so the round trip also shows that the
    // text is kept byte for byte.
    f.manager.SaveToCloud("한글 TEXT", f.Recorder());
    Pump();
    f.manager.LoadFromCloud(f.Recorder());
    Pump();
    // One answer is from the save and one from the second load; the first load had no recorder. It
    // also found nothing to import, which is why imported holds a single text.
    EXPECT_EQ(f.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(f.imported, std::vector<std::string>{"한글 TEXT"});
}

TEST(SocialManager, RaisingAFlagEndsAnEarlierWaitingCallback) {
    Fixture f;
    std::vector<std::string> order;
    // The fields are set by hand to imitate a request that is still waiting, without running a
    // real one.
    f.manager.bLoadSuccess = true;
    f.manager.loadCallback = [&](bool ok) { order.push_back(ok ? "first:true" : "first:false"); };
    // Even raising the flag answers the callback that was waiting, with the current bLoadSuccess,
    // and then clears it. Otherwise a new load would leave the earlier caller without an answer.
    // This happens inside the call, with no Pump.
    f.manager.SetOnLoading(true);
    EXPECT_EQ(order, std::vector<std::string>{"first:true"});
    EXPECT_FALSE(f.manager.loadCallback);
    f.manager.bSaveSuccess = false;
    f.manager.saveCallback = [&](bool ok) { order.push_back(ok ? "save:true" : "save:false"); };
    f.manager.SetOnSaving(false);
    EXPECT_EQ(order, (std::vector<std::string>{"first:true", "save:false"}));
}

TEST(SocialManager, AuthenticateUserAnswersItsCallback) {
    for (auto [behaviour, expected] :
         {std::pair{SignInBehaviour::Normal, true}, std::pair{SignInBehaviour::Cancel, false},
          std::pair{SignInBehaviour::Fail, false}}) {
        Fixture f(behaviour);
        f.manager.AuthenticateUser(f.Recorder());
        Pump();
        EXPECT_EQ(f.answers, std::vector<bool>{expected});
        EXPECT_EQ(f.manager.IsAuthenticated(), expected);
        EXPECT_FALSE(f.manager.authenticateCallback);
    }
}

TEST(SocialManager, ShowAchievementsSignsInAndOpensTheScreen) {
    Fixture f;
    int opened = 0;
    // The hook stands in for the game's screen. No player is signed in at this point, so it can
    // only be reached after ShowAchievements has signed one in.
    f.service.SetAchievementsScreen([&] { ++opened; });
    f.manager.ShowAchievements();
    Pump();
    EXPECT_EQ(opened, 1);

    Fixture cancelled(SignInBehaviour::Cancel);
    int openedCancelled = 0;
    cancelled.service.SetAchievementsScreen([&] { ++openedCancelled; });
    cancelled.manager.ShowAchievements();
    Pump();
    EXPECT_EQ(openedCancelled, 0);
}

TEST(SocialManager, UnlockAchievementStoresItAndAnswers) {
    Fixture f;
    f.manager.AuthenticateUser();
    Pump();
    f.manager.UnlockAchievement("achievement_crying_wolf", f.Recorder());
    Pump();
    EXPECT_EQ(f.answers, std::vector<bool>{true});
    ASSERT_EQ(f.service.UnlockedAchievements().size(), 1u);
    EXPECT_EQ(f.service.UnlockedAchievements()[0].achievementId, "achievement_crying_wolf");
}

TEST(SocialManager, CheckSignInReportsTheStatusWithoutCreatingAPlayer) {
    Fixture f;
    std::optional<SignInStatus> status;
    f.manager.CheckSignIn([&](SignInStatus s) { status = s; });
    Pump();
    // A new player gets Canceled and not a prompt: the check is silent, so no profile file may
    // appear either.
    EXPECT_EQ(status, SignInStatus::Canceled);
    EXPECT_FALSE(std::filesystem::exists(f.service.ProfileFile()));
}

TEST(SocialManager, AnswersAfterTheManagerIsGoneAreDropped) {
    testing_support::TempFolder folder;
    // Declared outside the inner block so that the service outlives the manager. The load's
    // pending answer is then delivered by Pump after its receiver is gone, and must reach neither
    // the manager nor the caller's callback.
    DesktopSocialService service(Fixture::MakeSettings(folder.Path(), SignInBehaviour::Normal));
    bool called = false;
    {
        SocialManager manager(service);
        manager.LoadFromCloud([&](bool) { called = true; });
    }
    Pump();
    EXPECT_FALSE(called);
}

TEST(SocialManager, MetadataTable) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point at;
        std::string description;
        milliseconds played;
    };
    // Midnight gives a played time of zero. One millisecond earlier belongs to the day before: 24
    // * 3600 * 1000 - 1 = 86399999 ms, and the description cuts the fraction off, showing 23:59:59
    // instead of rounding up.
    const std::vector<Case> cases = {
        {sys_days(year(2026) / 1 / 1), "Saved at 2026-01-01 00:00:00", milliseconds(0)},
        {sys_days(year(2026) / 1 / 1) - milliseconds(1), "Saved at 2025-12-31 23:59:59", milliseconds(86399999)},
        {fixedNow, "Saved at 2026-12-23 06:40:05", milliseconds(24005250)},
    };
    for (const Case& c : cases) {
        SavedGameUpdate update = SocialManager::MetadataAt(c.at);
        EXPECT_EQ(update.description, c.description);
        EXPECT_EQ(update.playedTime, c.played);
    }
}
