// The engine's sound backend over SDL_mixer: one channel a voice, clips decoded into memory.
#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// Plays clips with SDL_mixer. When no audio device opens, `IsOpen` is false and every call is silent.
class SdlAudio final : public engine::AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    bool IsOpen() const { return open; }

    std::shared_ptr<engine::AudioClip> Load(std::string_view name) override;
    int Play(engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

private:
    int Channel(int voice) const;
    bool open = false;
    std::map<std::string, std::weak_ptr<engine::AudioClip>, std::less<>> clips;
    std::map<int, int> voiceChannels; // voice id → channel
    int nextVoice = 1;
};

} // namespace platform
