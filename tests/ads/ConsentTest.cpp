// The consent flow: the dialog on a first start, the stored answer, presets, and no ad requests without consent.
#include "AdsFixture.h"

#include "services/ads/ConsentFile.h"

#include <fstream>
#include <ostream>

namespace {

// The fixture starts with the preset Ask and an empty folder, so these tests begin as a first
// start unless they change the settings.
class ConsentTest : public AdsFixture {};

TEST_F(ConsentTest, AFirstStartAsksInADialogAndRequestsNothingBeforeTheAnswer) {
    AdmobManager& manager = Start();
    Frames(3);
    EXPECT_TRUE(Shown("AdConsent/Panel/Agree"));
    EXPECT_TRUE(Shown("AdConsent/Panel/Decline"));
    EXPECT_EQ(manager.State(), ads::AdsState::Asking);
    // A load asked for while the dialog is open is kept waiting, not sent; the next test shows it
    // run after agreement. A show is refused at once and its callback is never called.
    manager.LoadReward(); // the main screen starts while the dialog is open
    Results results;
    EXPECT_FALSE(manager.ShowReward(results.Callback()));
    Frames(3);
    EXPECT_EQ(service->InitializeCount(), 0);
    EXPECT_EQ(service->LoadRequestCount(), 0);
    EXPECT_TRUE(results.heard.empty());
    // Merely showing the dialog must not leave a file, or the next start could take it for an
    // answer.
    EXPECT_FALSE(std::filesystem::exists(settings.consentFile));
}

TEST_F(ConsentTest, AgreeingStoresTheAnswerStartsTheServiceAtThirtyPercentVolumeAndRunsTheWaitingLoad) {
    AdmobManager& manager = Start();
    Frames(3);
    // Asked before the answer, so the single request counted below is this one, held back until
    // the service is ready.
    manager.LoadReward();
    Tap("AdConsent/Panel/Agree");
    EXPECT_FALSE(Shown("AdConsent/Panel"));
    // Read right after the tap, before further frames: the answer is stored with the press, not
    // once the service has started.
    EXPECT_EQ(ads::ReadConsent(settings.consentFile), ads::ConsentAnswer::Agreed);
    Frames(3);
    EXPECT_EQ(manager.State(), ads::AdsState::Ready);
    EXPECT_EQ(service->InitializeCount(), 1);
    EXPECT_FLOAT_EQ(service->ApplicationVolume(), 0.3f);
    EXPECT_EQ(service->LoadRequestCount(), 1);
    EXPECT_TRUE(manager.HasVideo());
}

// Counterpart of the test above: agreeing starts the service, but a request is sent only when the
// game has asked for a load.
TEST_F(ConsentTest, WithoutAWaitingLoadAgreeingLoadsNothing) {
    AdmobManager& manager = Start();
    Frames(3);
    Tap("AdConsent/Panel/Agree");
    Frames(3);
    EXPECT_EQ(manager.State(), ads::AdsState::Ready);
    EXPECT_EQ(service->LoadRequestCount(), 0);
}

TEST_F(ConsentTest, DecliningStoresTheAnswerAndThenNoLoadOrShowRequestsAnything) {
    AdmobManager& manager = Start();
    Frames(3);
    // This waiting load must be dropped by the refusal; the request count of 0 below covers it as
    // well as the later one.
    manager.LoadReward();
    Tap("AdConsent/Panel/Decline");
    Frames(3);
    EXPECT_EQ(ads::ReadConsent(settings.consentFile), ads::ConsentAnswer::Declined);
    EXPECT_EQ(manager.State(), ads::AdsState::Off);
    Results results;
    manager.LoadReward();
    EXPECT_FALSE(manager.ShowReward(results.Callback()));
    // The second show must be refused just like the first, so a refusal leaves no state behind
    // that would let a later call through.
    EXPECT_FALSE(manager.ShowReward(results.Callback()));
    EXPECT_FALSE(manager.IsRewardvideoAdReady());
    Frames(5);
    EXPECT_EQ(service->InitializeCount(), 0);
    EXPECT_EQ(service->LoadRequestCount(), 0);
    EXPECT_TRUE(results.heard.empty());
    EXPECT_FALSE(Shown("AdOverlay/Panel"));
    // Load and show log different lines, so each refusal can be told apart in the log.
    EXPECT_TRUE(Logged("ads may not be requested: no rewarded video is loaded"));
    EXPECT_TRUE(Logged("ads may not be requested: no rewarded video is shown"));
}

// The file a run finds and what must follow. A missing file (nullptr) and an empty one ("") are
// separate cases, though both lead to the dialog.
struct StoredCase {
    const char* name;
    const char* fileText; ///< nullptr: no file
    bool dialog;
    ads::AdsState state;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredConsent : public AdsFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredConsent, DecidesWhetherTheDialogComesAndTheServiceStarts) {
    if (GetParam().fileText) {
        // An ofstream does not create folders, so the parent has to exist first.
        std::filesystem::create_directories(settings.consentFile.parent_path());
        // The stream is a temporary: it closes at the end of the statement, so the text is on disk
        // before Start reads it.
        std::ofstream(settings.consentFile) << GetParam().fileText;
    }
    AdmobManager& manager = Start();
    Frames(4);
    EXPECT_EQ(Shown("AdConsent/Panel"), GetParam().dialog);
    EXPECT_EQ(manager.State(), GetParam().state);
    // The service is initialised once if the state ends as Ready and not at all otherwise, whether
    // the dialog is open or ads are off.
    EXPECT_EQ(service->InitializeCount(), GetParam().state == ads::AdsState::Ready ? 1 : 0);
}

// Text that is neither answer, such as "yes please", counts as no answer and asks again. The last
// argument names each test after its case, as GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Files, StoredConsent,
                         ::testing::Values(StoredCase{"NoFile", nullptr, true, ads::AdsState::Asking},
                                           StoredCase{"Agreed", "agree\n", false, ads::AdsState::Ready},
                                           StoredCase{"Declined", "decline\n", false, ads::AdsState::Off},
                                           StoredCase{"Empty", "", true, ads::AdsState::Asking},
                                           StoredCase{"Garbage", "yes please", true, ads::AdsState::Asking}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, TheAnswerHoldsForTheNextRun) {
    {
        AdmobManager& first = Start();
        Frames(3);
        Tap("AdConsent/Panel/Agree");
        Frames(3);
        EXPECT_EQ(first.State(), ads::AdsState::Ready);
    }
    // The first manager was built over the service that Start is about to replace, so it must be
    // gone before that. The folder stays, and with it the stored answer.
    engine::SceneManager::Shutdown();
    AdmobManager& second = Start();
    Frames(3);
    EXPECT_FALSE(Shown("AdConsent/Panel"));
    EXPECT_EQ(second.State(), ads::AdsState::Ready);
}

struct PresetCase {
    const char* name;
    ads::ConsentPreset preset;
    ads::AdsState state;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

// Presets stand in for the player's answer for one run.
class ConsentPresets : public AdsFixture, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ConsentPresets, AnswerWithoutTheDialogAndStoreNothing) {
    settings.consent = GetParam().preset;
    AdmobManager& manager = Start();
    Frames(4);
    EXPECT_FALSE(Shown("AdConsent/Panel"));
    EXPECT_EQ(manager.State(), GetParam().state);
    // A preset must not turn into the player's stored answer, so no file may appear even for
    // Agree.
    EXPECT_FALSE(std::filesystem::exists(settings.consentFile));
    manager.LoadReward();
    Frames(2);
    // Asked once the state is settled: Ready sends the request at once, Off sends none.
    EXPECT_EQ(service->LoadRequestCount(), GetParam().state == ads::AdsState::Ready ? 1 : 0);
}

// A failed consent update ends like a refusal: ads are off and nothing is requested.
INSTANTIATE_TEST_SUITE_P(Presets, ConsentPresets,
                         ::testing::Values(PresetCase{"Agree", ads::ConsentPreset::Agree, ads::AdsState::Ready},
                                           PresetCase{"Decline", ads::ConsentPreset::Decline, ads::AdsState::Off},
                                           PresetCase{"Fail", ads::ConsentPreset::Fail, ads::AdsState::Off}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, AFailedConsentUpdateIsLoggedAsAnError) {
    settings.consent = ads::ConsentPreset::Fail;
    Start();
    Frames(3);
    // The level is part of the searched text, so logging the same words as a mere notice would
    // fail.
    EXPECT_TRUE(Logged("[ERROR] consent information could not be updated"));
}

TEST_F(ConsentTest, TheDialogCoversTheScreenSoNothingBelowIsPressed) {
    auto& below = engine::SceneManager::AddPersistentCanvas("Below", 0);
    auto& button = below.AddChild("Button");
    button.rect.anchorMin = {0, 0};
    button.rect.anchorMax = {1, 1};
    button.rect.size = {0, 0};
    button.Add<engine::Image>();
    int presses = 0;
    button.Add<engine::Button>().onClick = [&presses] { ++presses; };
    Start();
    Frames(3);
    // Tap presses at the node's centre on the screen and does not call the button, so whatever
    // lies on top there gets the press: here the dialog.
    Tap("Below/Button");
    EXPECT_EQ(presses, 0);
    Tap("AdConsent/Panel/Decline");
    // The same tap now arrives, which shows that the dialog was what stopped it and that closing
    // it gives the screen back.
    Tap("Below/Button");
    EXPECT_EQ(presses, 1);
}

TEST(ConsentFile, KeepsTheAnswerAcrossWritesAndIgnoresOtherText) {
    // The folder does not exist yet: reading must give None without failing, and the first write
    // must create it.
    auto file = std::filesystem::temp_directory_path() / ("consent-file-" + std::to_string(::getpid())) / "c.txt";
    EXPECT_EQ(ads::ReadConsent(file), ads::ConsentAnswer::None);
    EXPECT_TRUE(ads::WriteConsent(file, ads::ConsentAnswer::Declined));
    EXPECT_EQ(ads::ReadConsent(file), ads::ConsentAnswer::Declined);
    EXPECT_TRUE(ads::WriteConsent(file, ads::ConsentAnswer::Agreed));
    EXPECT_EQ(ads::ReadConsent(file), ads::ConsentAnswer::Agreed);
    // None is not an answer that can be stored: the write reports failure and the earlier answer
    // stays.
    EXPECT_FALSE(ads::WriteConsent(file, ads::ConsentAnswer::None));
    EXPECT_EQ(ads::ReadConsent(file), ads::ConsentAnswer::Agreed);
    std::filesystem::remove_all(file.parent_path());
}

// A link planted at the name the answer is first written to is replaced, not followed; the file is the player's.
TEST(ConsentFile, IsWrittenPrivatelyAndNeverThroughAPlantedLink) {
    const auto folder = std::filesystem::temp_directory_path() / ("consent-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "c.txt";
    const auto target = folder / "someone-elses-file";
    std::ofstream(target) << "keep me\n";
    // The link must have exactly the temporary name WriteConsent uses: file name, ".tmp", process
    // id. If that scheme changes, change it here too, or the test passes without the link ever
    // being in the way.
    std::filesystem::create_symlink(target, folder / ("c.txt.tmp" + std::to_string(::getpid())));
    EXPECT_TRUE(ads::WriteConsent(file, ads::ConsentAnswer::Agreed));
    EXPECT_EQ(ads::ReadConsent(file), ads::ConsentAnswer::Agreed);
    std::ifstream kept(target);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "keep me");
    // Read and write for the owner and nothing for group or others, that is mode 0600.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::remove_all(folder);
}

TEST(ConsentPreset, IsReadFromItsName) {
    EXPECT_EQ(ads::ParseConsentPreset("agree"), ads::ConsentPreset::Agree);
    EXPECT_EQ(ads::ParseConsentPreset("decline"), ads::ConsentPreset::Decline);
    EXPECT_EQ(ads::ParseConsentPreset("fail"), ads::ConsentPreset::Fail);
    EXPECT_EQ(ads::ParseConsentPreset("ask"), ads::ConsentPreset::Ask);
    // Names are matched with their case, and an unknown one falls back to Ask, so a misspelt
    // preset never counts as consent.
    EXPECT_EQ(ads::ParseConsentPreset("Agree"), ads::ConsentPreset::Ask);
}

} // namespace
