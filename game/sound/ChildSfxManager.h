// One sounding effect: a short-lived player in the effects group, released by the sound manager after 7 s.
#pragma once

#include "engine/audio/Audio.h"

#include <string_view>

/// The player of one effect press.
class ChildSfxManager {
public:
    ChildSfxManager() { sfxAudioSource.group = "SFX"; }

    /// Sets the player's volume, gives it the clip and starts it.
    void PlaySound(std::string_view audioClip, float volume);
    /// Stops the clip (the player stays until its release).
    void StopSound();

    engine::AudioSource sfxAudioSource;
};
