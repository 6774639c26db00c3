// 16-bit PCM WAV: a RIFF header, a "fmt " chunk and a "data" chunk of interleaved little-endian samples.
#include "tools/soundgen/AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace soundgen {

namespace {
// Builds a whole WAV image in memory before writing it in one go, and reads one back by walking
// its chunks. The small helpers fix the byte order by shifting, so the result does not depend on
// the machine. Writing is always 16-bit stereo; reading also takes 16-bit mono, and gives back an
// empty optional for whatever it cannot use.
void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
// Starts at the highest byte and shifts down to the lowest. The unsigned char cast keeps bytes
// from 0x80 up from sign-extending over the others. The caller must make sure four bytes are
// there.
std::uint32_t GetU32(const std::string& data, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t GetU16(const std::string& data, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      (static_cast<unsigned char>(data[at + 1]) << 8));
}
// Clamping first keeps loud samples from overflowing 16 bits. Full scale is written as 32767 and
// read back over 32768, so 1.0 returns as about 0.99997.
std::int16_t ToPcm(float s) { return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }
} // namespace

bool WriteWav(const AudioBuffer& buffer, const std::filesystem::path& file) {
    // Four bytes a frame: two channels of two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Frames() * 4);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first eight bytes: 44 header bytes less 8 is 36.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 2);
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 4);
    PutU16(out, 4);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        PutU16(out, static_cast<std::uint16_t>(ToPcm(buffer.left[i])));
        PutU16(out, static_cast<std::uint16_t>(ToPcm(buffer.right[i])));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

std::optional<AudioBuffer> ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string data((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) return std::nullopt;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::size_t at = 12;
    while (at + 8 <= data.size()) {
        const std::string id = data.substr(at, 4);
        const std::uint32_t size = GetU32(data, at + 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than remain rejects the file, which keeps the reads below
        // inside the data.
        if (body + size > data.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (GetU16(data, body) != 1) return std::nullopt;
            channels = GetU16(data, body + 2);
            bits = GetU16(data, body + 14);
        } else if (id == "data") {
            // Both values stay 0 until a "fmt " chunk is seen, so a "data" chunk that comes first
            // is refused here, before the division by channels.
            if (bits != 16 || (channels != 1 && channels != 2)) return std::nullopt;
            const std::size_t frames = size / (2u * channels);
            AudioBuffer out(frames, Edge::Clip);
            for (std::size_t i = 0; i < frames; ++i) {
                const std::size_t p = body + i * 2u * channels;
                const float l = static_cast<std::int16_t>(GetU16(data, p)) / 32768.0f;
                // Mono fills both sides with the same sample.
                const float r = channels == 2 ? static_cast<std::int16_t>(GetU16(data, p + 2)) / 32768.0f : l;
                out.left[i] = l;
                out.right[i] = r;
            }
            return out;
        }
        // Chunks start on even offsets: a 5-byte body is followed by one padding byte.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

} // namespace soundgen
