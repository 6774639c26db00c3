// The engine's sound backend over SDL_mixer: effects decoded into memory on channels, music streamed.
#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace platform {

/// Plays clips with SDL_mixer. When no audio device opens, `IsOpen` is false and every call is silent.
/// Streamed clips (music) play on SDL_mixer's one music stream, decoded on SDL's audio thread as they play; music
/// asked for before `StartPlayback` waits for it, so decoding does not compete with the first frame.
class SdlAudio final : public engine::AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    bool IsOpen() const { return open; }

    std::shared_ptr<engine::AudioClip> Load(std::string_view name) override;
    std::shared_ptr<engine::AudioClip> LoadStream(std::string_view name) override;
    int Play(engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    /// Lets music play (the host calls it once the first frame is on screen); starts music asked for before.
    void StartPlayback();

private:
    int Channel(int voice) const;
    bool open = false;
    bool playbackStarted = false;
    std::map<std::string, std::weak_ptr<engine::AudioClip>, std::less<>> clips;
    std::map<int, int> voiceChannels; // voice id → channel
    int nextVoice = 1;
    int musicVoice = 0;                // the voice of the music stream (0: none)
    Mix_Music* pendingMusic = nullptr; // music waiting for StartPlayback
    bool pendingLoop = false;
    float pendingVolume = 1;
};

} // namespace platform
