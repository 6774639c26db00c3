// The game's one sound manager: background music, short effects and the player's two sound switches.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"
#include "game/sound/ChildSfxManager.h"
#include "game/sound/DefaultLevels.h"
#include "game/sound/SoundTables.h"

#include <memory>
#include <string_view>
#include <vector>

/// Plays the music (one track, looping) and the effects (one short-lived player each) through the mixer
/// groups "BGM" and "SFX", whose levels follow the switches stored under "BGM" and "SFX".
class SoundManager : public engine::Behaviour {
public:
    /// Seconds after which an effect player is released, whether or not its clip has ended.
    static constexpr double sfxLifetime = 7.0;

    SoundManager();
    ~SoundManager() override;

    static inline SoundManager* Instance = nullptr;

    /// Publishes `Instance` (a second copy stays inert), listens to the records' switches and stores 1 under a
    /// missing "BGM" or "SFX".
    void Awake() override;
    /// Applies both levels and starts the music "Main".
    void Start() override;
    /// Sent to the background: every sounding effect stops; the music goes on.
    void OnApplicationPause(bool paused) override;

    /// Plays a music track by name ("Main", "Ingame"); the same track is never restarted. "Stop" lowers the
    /// music 8 dB until the next call.
    void PlayBGM(std::string_view searchID);
    /// Plays an effect by name on a new player, released after 7 s; an unknown name plays the table's first.
    /// An effect with pitch variants plays one of them, picked by `variantPicks`.
    void PlaySFX(std::string_view searchID);
    /// Picks of the effects' pitch variants: a fixed sequence from this seed, so tests and scripted runs hear
    /// the same clicks every time; the game seeds it from the clock when no script drives it.
    void SeedVariantPicks(unsigned seed) { variantPicks = seed; }
    /// The click of an ordinary button: `Instance.PlaySFX("ButtonClick")`.
    static void PlayButtonSound();
    /// The click of the play controls and the number pad: `Instance.PlaySFX("CellClick")`.
    static void PlayIngameButtonSound();
    /// Stops every sounding effect; the players are still released by their own timers.
    void StopAllSFX();
    /// Silences the music group (−80 dB) without stopping the track.
    void MuteBGM();
    /// Stores the music switch under "BGM" and applies its level.
    void SetBGMValue(bool isOnBGM);
    /// Stores the effects switch under "SFX" and applies its level.
    void SetSFXValue(bool isOnSFX);
    /// The platform's audio-output notification: logs which kind of change it was.
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    /// The track named `searchID`, else the first track (nullptr only for an empty table).
    const SoundSet* GetBGMSoundSet(std::string_view searchID) const;
    /// The effect named `searchID`, else the first effect (nullptr only for an empty table).
    const SFXSoundSet* GetSFXSoundSet(std::string_view searchID) const;

    /// Whether this object is a second copy that stepped aside for the first.
    bool IsDuplicate() const { return isDuplicate; }
    /// Effect players alive now (each lives 7 s).
    size_t SfxPlayerCount() const { return sfxParentObject.size(); }

    /// Base level of the music group when music is on, in dB.
    float bgmVolume = sound::DefaultMusicDecibels;
    /// Base level of the effects group when effects are on, in dB.
    float sfxVolume = 0.f;
    /// The music player, in the "BGM" group, looping, streamed.
    engine::AudioSource bgmAudioSource;
    /// The effect players alive now.
    std::vector<std::unique_ptr<ChildSfxManager>> sfxParentObject;
    /// The state of the variant picks (a small linear congruential sequence).
    unsigned variantPicks = 1;
    std::vector<SoundSet> bgmList = sound::DefaultBgmList();
    std::vector<SFXSoundSet> sfxList = sound::DefaultSfxList();

private:
    engine::Routine ReleaseAfterLifetime(const ChildSfxManager* player);
    void ApplyBGMLevel(float extraDecibels = 0.f);
    void ApplySFXLevel();
    bool isDuplicate = false;
};
