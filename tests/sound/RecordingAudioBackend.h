// An engine sound backend that records what it is asked to play, for the sound manager's tests.
#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

/// A clip that only knows its asset name.
class NamedClip final : public engine::AudioClip {
public:
    explicit NamedClip(std::string name) : name(std::move(name)) {}
    double Length() const override { return 1; }
    std::string name;
};

/// One voice the backend was asked to start.
struct Voice {
    std::string clip;
    bool loop = false;
    float volume = 0;
    bool playing = true;
};

/// Records every load, stream, start, stop and volume change; voices play until stopped.
class RecordingAudioBackend final : public engine::AudioBackend {
public:
    std::shared_ptr<engine::AudioClip> Load(std::string_view name) override {
        loads.emplace_back(name);
        return std::make_shared<NamedClip>(std::string(name));
    }
    std::shared_ptr<engine::AudioClip> LoadStream(std::string_view name) override {
        auto clip = std::make_shared<NamedClip>(std::string(name));
        streams.push_back(clip);
        return clip;
    }
    int Play(engine::AudioClip& clip, bool loop, float volume) override {
        int id = nextVoice++;
        voices[id] = Voice{static_cast<NamedClip&>(clip).name, loop, volume, true};
        starts.push_back(id);
        return id;
    }
    void Stop(int voice) override { voices[voice].playing = false; }
    bool IsPlaying(int voice) const override {
        auto it = voices.find(voice);
        return it != voices.end() && it->second.playing;
    }
    void SetVolume(int voice, float volume) override { voices[voice].volume = volume; }

    /// The voices started, in order, with their clip names.
    std::vector<std::string> StartedClips() const {
        std::vector<std::string> names;
        for (int id : starts)
            names.push_back(voices.at(id).clip);
        return names;
    }
    /// Voices still playing.
    int PlayingCount() const {
        int count = 0;
        for (auto& [id, voice] : voices)
            count += voice.playing ? 1 : 0;
        return count;
    }

    /// Streams still held by someone.
    int StreamsHeld() const {
        int count = 0;
        for (auto& stream : streams)
            count += stream.expired() ? 0 : 1;
        return count;
    }

    std::vector<std::string> loads;
    std::vector<std::weak_ptr<NamedClip>> streams; ///< every stream opened, in order
    std::vector<int> starts;
    std::map<int, Voice> voices;

private:
    int nextVoice = 1;
};

} // namespace soundtest
