// Playing and stopping one effect.
#include "game/sound/ChildSfxManager.h"

// Sets volume and clip before Play, so the effect sounds at its own level from the start.
void ChildSfxManager::PlaySound(std::string_view audioClip, float volume) {
    sfxAudioSource.volume = volume;
    sfxAudioSource.SetClip(audioClip);
    sfxAudioSource.Play();
}

void ChildSfxManager::StopSound() { sfxAudioSource.Stop(); }
