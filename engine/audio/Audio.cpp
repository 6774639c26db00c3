// Mixer groups and audio sources over the backend.
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {
// Keeps mixer levels in decibels per group, and sources turn their group's level into a linear
// gain when they start a voice. A level change walks the registry of live sources so that voices
// already playing follow it. Without a backend levels are still stored, but nothing plays.
std::map<std::string, float, std::less<>> groupLevels;
AudioBackend* backend = nullptr;
std::vector<AudioSource*> sources;
} // namespace

AudioSource::AudioSource() { sources.push_back(this); }

AudioSource::~AudioSource() {
    Stop();
    std::erase(sources, this);
}

void AudioMixer::SetFloat(std::string_view group, float decibels) {
    groupLevels.insert_or_assign(std::string(group), decibels);
    for (AudioSource* source : sources)
        source->RefreshVolume();
}

float AudioMixer::GetFloat(std::string_view group) {
    auto it = groupLevels.find(group);
    return it == groupLevels.end() ? 0.f : it->second;
}

float AudioMixer::Gain(std::string_view group) {
    float db = GetFloat(group);
    if (db <= -80.f) return 0.f;
    // Twenty decibels are a factor of ten: -20 gives 0.1, 0 gives 1 and 20 gives 10.
    return std::pow(10.f, db / 20.f);
}

void AudioMixer::SetBackend(AudioBackend* value) { backend = value; }
AudioBackend* AudioMixer::Backend() { return backend; }

bool AudioSource::SetClip(std::string_view name) {
    // Naming the loaded clip again leaves its voice playing, while a name that failed to load is
    // tried again.
    if (name == clipName && clip) return true;
    Stop();
    clip.reset(); // the previous clip goes before the next one is opened
    clipName = std::string(name);
    if (backend) clip = streamed ? backend->LoadStream(name) : backend->Load(name);
    return clip != nullptr;
}

void AudioSource::Play() {
    // Starting over without this would overwrite the old voice id, and that voice could no longer
    // be stopped.
    Stop();
    if (!backend || !clip) return;
    voice = backend->Play(*clip, loop, volume * AudioMixer::Gain(group));
}

void AudioSource::Stop() {
    if (backend && voice) backend->Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const { return backend && voice && backend->IsPlaying(voice); }

void AudioSource::RefreshVolume() {
    if (!backend || !voice) return;
    backend->SetVolume(voice, volume * AudioMixer::Gain(group));
}

} // namespace engine
