// The two switches: the records forward them, levels and stored values follow, and a reset of all data keeps
// music and effects audible although their keys are gone.
#include "SoundFixture.h"

#include <ostream>

namespace {

// Follows the music and effects switches from the manager's setters, an options record or the
// stored user records through to the preference store and the mixer. Levels are compared with the
// manager's own base volumes: on means the base, off means 80 dB less. The manager is made before
// an option changes, since the change has to be forwarded to it; the last test covers a change
// made after it is gone.
class SwitchesTest : public SoundFixture {};

struct SwitchCase {
    const char* name;
    bool music;
    bool effects;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchLevels : public SoundFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchLevels, StoreAndApplyEachGroupsLevel) {
    SoundManager& sound = MakeManager();
    sound.SetBGMValue(GetParam().music);
    sound.SetSFXValue(GetParam().effects);
    EXPECT_EQ(store->GetInt("BGM", -1), GetParam().music ? 1 : 0);
    EXPECT_EQ(store->GetInt("SFX", -1), GetParam().effects ? 1 : 0);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume - (GetParam().music ? 0 : 80));
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("SFX"), sound.sfxVolume - (GetParam().effects ? 0 : 80));
    EXPECT_TRUE(sound.bgmAudioSource.IsPlaying()); // switching off never stops the track
}

// The two mixed rows show that one switch leaves the other group's key and level alone.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchLevels,
                         ::testing::Values(SwitchCase{"BothOn", true, true}, SwitchCase{"MusicOff", false, true},
                                           SwitchCase{"EffectsOff", true, false}, SwitchCase{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchesTest, TheOptionsRecordForwardsItsSwitches) {
    SoundManager& sound = MakeManager();
    OptionDataSet option;
    // The record is not handed the manager. They meet through the static callbacks onBGMChanged
    // and onSFXChanged, which the fixture clears after each test.
    option.SetBGMOn(false);
    EXPECT_EQ(store->GetInt("BGM", -1), 0);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume - 80);
    option.SetSFXOn(false);
    EXPECT_EQ(store->GetInt("SFX", -1), 0);
    option.SetBGMOn(true);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume);
}

TEST_F(SwitchesTest, TheStoredOptionsRecordSetsTheSwitchesWhenTheRecordsLoad) {
    store->SetString("User", "0_5_0");
    store->SetString("Option", "0_1_10_0_0_0");
    // The manager comes first so that it can receive the switches while UserData loads. Its own
    // start stores BGM as 1 when the key is missing, so the 0 checked below must come from the
    // Option record.
    SoundManager& sound = MakeManager();
    engine::SceneManager::AddPersistent<UserData>();
    EXPECT_EQ(store->GetInt("BGM", -1), 0);
    EXPECT_EQ(store->GetInt("SFX", -1), 1);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume - 80);
}

TEST_F(SwitchesTest, AfterAResetOfAllDataMusicAndEffectsAreHeardAlthoughTheirKeysAreGone) {
    SoundManager& sound = MakeManager();
    engine::SceneManager::AddPersistent<UserData>();
    // Both groups are silenced first, so the audible levels at the end can't simply be left over
    // from the manager's start.
    UserData::Opiton().SetBGMOn(false);
    UserData::Opiton().SetSFXOn(false);
    UserData::Reset();
    EXPECT_TRUE(UserData::Opiton().isBGMOn());
    EXPECT_TRUE(UserData::Opiton().isSFXOn());
    // The record says on while the keys are gone, so the levels below depend on a missing key
    // being read as 1.
    EXPECT_FALSE(store->HasKey("BGM"));
    EXPECT_FALSE(store->HasKey("SFX"));
    // The title and the main screen ask for their music again; the levels are read back from the store.
    sound.PlayBGM("Main");
    sound.PlayBGM("Ingame");
    sound.PlaySFX("ButtonClick");
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("BGM"), sound.bgmVolume);
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat("SFX"), sound.sfxVolume);
    EXPECT_GT(MusicVoice()->volume, 0.f);
    // The last voice started is the ButtonClick effect, while MusicVoice finds the newest looping
    // voice, here Ingame.
    EXPECT_GT(backend.voices.at(backend.starts.back()).volume, 0.f);
}

TEST_F(SwitchesTest, TheRecordsStopForwardingWhenTheManagerIsGone) {
    MakeManager();
    engine::SceneManager::Shutdown();
    EXPECT_EQ(SoundManager::Instance, nullptr);
    OptionDataSet option;
    option.SetBGMOn(false); // nothing to forward to, and no crash
    // The manager's start had already stored BGM as 1, so the key may well exist. Only a stored 0
    // would show that the change still got through.
    EXPECT_FALSE(store->HasKey("BGM") && store->GetInt("BGM", -1) == 0);
}

} // namespace
