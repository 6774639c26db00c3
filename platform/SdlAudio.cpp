// SDL_mixer channels as voices; a failed device never stops the game.
#include "platform/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int channelCount = 32;

class MixClip final : public engine::AudioClip {
public:
    explicit MixClip(Mix_Chunk* chunk) : chunk(chunk) {}
    ~MixClip() override {
        // A chunk must not be freed while a channel plays it.
        for (int c = 0; c < channelCount; ++c)
            if (Mix_GetChunk(c) == chunk && Mix_Playing(c)) Mix_HaltChannel(c);
        Mix_FreeChunk(chunk);
    }
    double Length() const override {
        int frequency = 44100, channels = 2;
        Uint16 format = AUDIO_S16SYS;
        Mix_QuerySpec(&frequency, &format, &channels);
        int bytesPerSample = (format & 0xFF) / 8;
        return double(chunk->alen) / double(frequency * channels * bytesPerSample);
    }
    Mix_Chunk* chunk;
};

int ToMixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("no audio: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        engine::Log::Warning(std::string("no audio device: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    open = true;
}

SdlAudio::~SdlAudio() {
    if (open) {
        Mix_HaltChannel(-1);
        clips.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<engine::AudioClip> SdlAudio::Load(std::string_view name) {
    if (!open) return nullptr;
    if (auto it = clips.find(name); it != clips.end())
        if (auto alive = it->second.lock()) return alive;
    std::optional<std::filesystem::path> file = engine::Resources::Find(name);
    for (const char* ext : {".ogg", ".wav"})
        if (!file) file = engine::Resources::Find(std::string(name) + ext);
    if (!file) {
        engine::Log::Warning("sound not found: " + std::string(name));
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
        engine::Log::Warning("cannot load sound " + file->string() + ": " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<MixClip>(chunk);
    clips[std::string(name)] = clip;
    return clip;
}

int SdlAudio::Play(engine::AudioClip& clip, bool loop, float volume) {
    if (!open) return 0;
    auto& mix = static_cast<MixClip&>(clip);
    int channel = Mix_PlayChannel(-1, mix.chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, ToMixVolume(volume));
    // A channel reused by a new voice ends the old voice.
    std::erase_if(voiceChannels, [channel](auto& entry) { return entry.second == channel; });
    int voice = nextVoice++;
    voiceChannels[voice] = channel;
    return voice;
}

int SdlAudio::Channel(int voice) const {
    auto it = voiceChannels.find(voice);
    return it == voiceChannels.end() ? -1 : it->second;
}

void SdlAudio::Stop(int voice) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voiceChannels.erase(voice);
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = Channel(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

} // namespace platform
