// Reading and writing sound files: 16-bit WAV for effects, Ogg Vorbis (libvorbis) for music.
#pragma once

#include "tools/soundgen/AudioBuffer.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace soundgen {

/// Writes `buffer` as a 16-bit stereo PCM WAV file at the game's sample rate. False when the file cannot be written.
bool WriteWav(const AudioBuffer& buffer, const std::filesystem::path& file);
/// Reads a 16-bit PCM WAV file (mono or stereo); nothing when it is missing or not such a file.
std::optional<AudioBuffer> ReadWav(const std::filesystem::path& file);

/// Encodes `buffer` as stereo Ogg Vorbis at `quality` (−0.1..1); `serial` names the stream, fixed for a
/// reproducible file. False when encoding or writing fails.
bool WriteOgg(const AudioBuffer& buffer, const std::filesystem::path& file, float quality, int serial);
/// Decodes an Ogg Vorbis file (mono or stereo) completely; nothing when it cannot be opened or decoded.
std::optional<AudioBuffer> ReadOgg(const std::filesystem::path& file);

} // namespace soundgen
