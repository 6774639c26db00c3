// SDL_mixer channels as voices for effects, the music stream for music; a failed device never stops the game.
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

/// A music file opened for streaming: SDL_mixer decodes it on the audio thread as it plays.
class MixMusic final : public engine::AudioClip {
public:
    MixMusic(Mix_Music* music, Mix_Music*& pending) : music(music), pending(pending) {}
    ~MixMusic() override {
        if (pending == music) pending = nullptr;
        // SDL_mixer halts the stream when the music playing is freed.
        Mix_FreeMusic(music);
    }
    double Length() const override { return std::max(0.0, Mix_MusicDuration(music)); }
    Mix_Music* music;
    Mix_Music*& pending;
};

/// The file of sound asset `name` (with or without its extension); logged when there is none.
std::optional<std::filesystem::path> FindSound(std::string_view name) {
    std::optional<std::filesystem::path> file = engine::Resources::Find(name);
    for (const char* ext : {".ogg", ".wav"})
        if (!file) file = engine::Resources::Find(std::string(name) + ext);
    if (!file) engine::Log::Warning("sound not found: " + std::string(name));
    return file;
}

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
        Mix_HaltMusic();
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
    auto file = FindSound(name);
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
        engine::Log::Warning("cannot load sound " + file->string() + ": " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<MixClip>(chunk);
    clips[std::string(name)] = clip;
    return clip;
}

std::shared_ptr<engine::AudioClip> SdlAudio::LoadStream(std::string_view name) {
    if (!open) return nullptr;
    auto file = FindSound(name);
    if (!file) return nullptr;
    // The stream keeps its file open while it plays: close-on-exec ("e"), so programs the game starts do not get it.
    SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rbe");
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) {
        engine::Log::Warning("cannot open music " + file->string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixMusic>(music, pendingMusic);
}

void SdlAudio::StartPlayback() {
    if (playbackStarted) return;
    playbackStarted = true;
    if (!pendingMusic) return;
    Mix_VolumeMusic(ToMixVolume(pendingVolume));
    if (Mix_PlayMusic(pendingMusic, pendingLoop ? -1 : 0) != 0)
        engine::Log::Warning(std::string("cannot play music: ") + Mix_GetError());
    pendingMusic = nullptr;
}

int SdlAudio::Play(engine::AudioClip& clip, bool loop, float volume) {
    if (!open) return 0;
    if (auto* stream = dynamic_cast<MixMusic*>(&clip)) {
        // One music stream: a new track replaces the one playing.
        musicVoice = nextVoice++;
        if (!playbackStarted) {
            pendingMusic = stream->music;
            pendingLoop = loop;
            pendingVolume = volume;
            return musicVoice;
        }
        Mix_VolumeMusic(ToMixVolume(volume));
        if (Mix_PlayMusic(stream->music, loop ? -1 : 0) != 0) {
            engine::Log::Warning(std::string("cannot play music: ") + Mix_GetError());
            musicVoice = 0;
        }
        return musicVoice;
    }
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
    if (voice && voice == musicVoice) {
        pendingMusic = nullptr;
        Mix_HaltMusic();
        musicVoice = 0;
        return;
    }
    int channel = Channel(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voiceChannels.erase(voice);
}

bool SdlAudio::IsPlaying(int voice) const {
    if (voice && voice == musicVoice) return pendingMusic || Mix_PlayingMusic();
    int channel = Channel(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (voice && voice == musicVoice) {
        pendingVolume = volume;
        Mix_VolumeMusic(ToMixVolume(volume));
        return;
    }
    int channel = Channel(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

} // namespace platform
