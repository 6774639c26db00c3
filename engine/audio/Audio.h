// Audio: a backend that plays clips on voices, a mixer of named groups in decibels, and players (sources).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A loaded sound, owned by the backend.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    /// Length in seconds.
    virtual double Length() const = 0;
};

/// What the engine asks of a sound backend. Voices are identified by positive ids; 0 means "none".
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// The sound asset `name`, or nullptr when it cannot be loaded.
    virtual std::shared_ptr<AudioClip> Load(std::string_view name) = 0;
    /// The sound asset `name` opened to be decoded as it plays (long music), not held whole in memory; a backend
    /// without streaming loads it whole.
    virtual std::shared_ptr<AudioClip> LoadStream(std::string_view name) { return Load(name); }
    /// Starts `clip` (looping without a gap when `loop`) at linear `volume`; returns the voice.
    virtual int Play(AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

/// The mixer: named groups ("BGM", "SFX", ...) with a level in decibels; −80 dB is silence.
class AudioMixer {
public:
    static void SetFloat(std::string_view group, float decibels);
    /// The group's level in decibels (0 for an unknown group).
    static float GetFloat(std::string_view group);
    /// The linear gain of a group: 10^(dB/20), 0 at −80 dB or below.
    static float Gain(std::string_view group);
    /// The sound backend in use (nullptr: silent).
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* Backend();
};

/// A player of one clip in a mixer group, like a speaker object in the scene.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::string group = "SFX";
    bool loop = false;
    float volume = 1;
    /// Decodes the clip as it plays instead of holding it whole (set before `SetClip`; for music).
    bool streamed = false;

    /// Sets the clip by asset name (loaded at once; an unloadable name leaves no clip).
    bool SetClip(std::string_view name);
    const std::string& ClipName() const { return clipName; }
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Applies the group's current level to the playing voice (the mixer calls it on every change).
    void RefreshVolume();

private:
    std::shared_ptr<AudioClip> clip;
    std::string clipName;
    int voice = 0;
};

} // namespace engine
