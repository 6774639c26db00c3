// Music, effects and the switch levels of the sound manager.
#include "game/sound/SoundManager.h"

#include "engine/core/PrefStore.h"
#include "game/DebugX.h"
#include "game/player/UserData.h"
#include "game/sound/MixerLevel.h"

#include <algorithm>

namespace {
// The same string names the preference key and the mixer parameter, so renaming it would lose the
// player's saved switch as well as redirect the level.
constexpr std::string_view bgmKey = "BGM";
constexpr std::string_view sfxKey = "SFX";
constexpr std::string_view stopName = "Stop";
} // namespace

SoundManager::SoundManager() {
    bgmAudioSource.group = "BGM";
    bgmAudioSource.loop = true;
    bgmAudioSource.streamed = true; // decoded as it plays: only the playing track is held, never a whole one
}

SoundManager::~SoundManager() {
    // A duplicate never published itself, so its destruction must leave the first manager's
    // pointer and callbacks alone.
    if (Instance != this) return;
    Instance = nullptr;
    OptionDataSet::onBGMChanged = nullptr;
    OptionDataSet::onSFXChanged = nullptr;
}

void SoundManager::Awake() {
    if (Instance && Instance != this) {
        isDuplicate = true; // the first manager stays; this one does nothing
        return;
    }
    Instance = this;
    // The callback captures nothing and looks up `Instance` at call time, so it holds no pointer
    // to a destroyed manager.
    OptionDataSet::onBGMChanged = [](bool on) {
        if (Instance) Instance->SetBGMValue(on);
    };
    OptionDataSet::onSFXChanged = [](bool on) {
        if (Instance) Instance->SetSFXValue(on);
    };
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        if (!store.HasKey(bgmKey)) store.SetInt(bgmKey, 1);
        if (!store.HasKey(sfxKey)) store.SetInt(sfxKey, 1);
    }
}

void SoundManager::Start() {
    if (isDuplicate) return;
    ApplyBGMLevel();
    ApplySFXLevel();
    PlayBGM("Main");
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused && !isDuplicate) StopAllSFX();
}

void SoundManager::ApplyBGMLevel(float extraDecibels) {
    // With the base at -4 dB, switch 1 gives -4 + 80 - 80 = -4 and switch 0 gives -84; the "Stop"
    // offset of -8 turns these into -12 and -92.
    engine::AudioMixer::SetFloat(bgmKey, sound::MixerLevel(bgmVolume, sound::StoredSwitch(bgmKey)) + extraDecibels);
}

void SoundManager::ApplySFXLevel() {
    engine::AudioMixer::SetFloat(sfxKey, sound::MixerLevel(sfxVolume, sound::StoredSwitch(sfxKey)));
}

void SoundManager::PlayBGM(std::string_view searchID) {
    // Runs before the same-track return below, so asking for the current track after "Stop" or
    // `MuteBGM` brings its level back without restarting it.
    ApplyBGMLevel();
    if (searchID == stopName) {
        ApplyBGMLevel(-8.f);
        return;
    }
    const SoundSet* track = GetBGMSoundSet(searchID);
    if (!track) {
        DebugX::LogWarning("sound: the music table is empty");
        return;
    }
    if (!bgmAudioSource.ClipName().empty() && bgmAudioSource.ClipName() == track->audioClip) return;
    bgmAudioSource.Stop();
    bgmAudioSource.SetClip(track->audioClip);
    bgmAudioSource.Play();
}

void SoundManager::PlaySFX(std::string_view searchID) {
    const SFXSoundSet* effect = GetSFXSoundSet(searchID);
    if (!effect) {
        DebugX::LogWarning("sound: the effects table is empty");
        return;
    }
    // The vector owns the player through a pointer, so this reference survives later growth of the
    // vector.
    auto& player = *sfxParentObject.emplace_back(std::make_unique<ChildSfxManager>());
    int variant = 0;
    if (effect->variants > 1) {
        // The unsigned product wraps by design. From state 1 it becomes 1103527590; shifted right
        // by 16 that is 16838, and modulo 3 it gives variant 2, the clip "sound/ButtonClick3" for
        // a button click.
        variantPicks = variantPicks * 1103515245u + 12345u;
        variant = int((variantPicks >> 16) % unsigned(effect->variants));
    }
    player.PlaySound(sound::VariantClip(*effect, variant), effect->volume);
    StartRoutine(ReleaseAfterLifetime(&player));
}

engine::Routine SoundManager::ReleaseAfterLifetime(const ChildSfxManager* player) {
    co_await engine::Wait(sfxLifetime);
    // The pointer is only compared, never dereferenced; erasing the matching owner destroys the
    // player.
    std::erase_if(sfxParentObject, [player](const auto& owned) { return owned.get() == player; });
}

void SoundManager::PlayButtonSound() {
    if (Instance) Instance->PlaySFX("ButtonClick");
}

void SoundManager::PlayIngameButtonSound() {
    if (Instance) Instance->PlaySFX("CellClick");
}

void SoundManager::StopAllSFX() {
    for (auto& player : sfxParentObject)
        player->StopSound();
}

// The stored switch is untouched, so the next `ApplyBGMLevel` undoes the silence.
void SoundManager::MuteBGM() { engine::AudioMixer::SetFloat(bgmKey, -80.f); }

void SoundManager::SetBGMValue(bool isOnBGM) {
    // Must come before the level is applied, because `ApplyBGMLevel` reads the switch back from
    // the store.
    sound::StoreSwitch(bgmKey, isOnBGM);
    ApplyBGMLevel();
}

void SoundManager::SetSFXValue(bool isOnSFX) {
    sound::StoreSwitch(sfxKey, isOnSFX);
    ApplySFXLevel();
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    DebugX::Log(deviceWasChanged ? "Device was changed" : "Reset was called");
}

const SoundSet* SoundManager::GetBGMSoundSet(std::string_view searchID) const {
    return sound::FindSoundSet(bgmList, searchID);
}

const SFXSoundSet* SoundManager::GetSFXSoundSet(std::string_view searchID) const {
    return sound::FindSoundSet(sfxList, searchID);
}
