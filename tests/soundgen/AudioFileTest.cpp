// Tests of the sound files: WAV and Ogg Vorbis round trips, bad input, and the files the build wrote.
#include "tools/soundgen/AudioFile.h"
#include "tests/soundgen/SoundParam.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <unistd.h>

namespace soundgen {
namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to live in a
        // writable string. It also creates the folder, under a name not yet taken.
        std::string pattern = (std::filesystem::temp_directory_path() / "soundgen-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failure without throwing. An exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A two-tone stereo test signal: different on each side, so swapped channels would show.
AudioBuffer TestSignal(std::size_t frames, float level) {
    AudioBuffer buffer(frames, Edge::Clip);
    Oscillator a(Waveform::Sine, 440.0);
    Oscillator b(Waveform::Triangle, 660.0);
    // Both oscillators advance once per frame. The right side is also half as loud: at level 0.9
    // it stays within about 0.45.
    for (std::size_t i = 0; i < frames; ++i) {
        buffer.left[i] = level * a.Next();
        buffer.right[i] = level * 0.5f * b.Next();
    }
    return buffer;
}

// Returns the largest gap on either channel, or 0 for empty buffers. Only the length of the first
// buffer is used, so callers must assert equal frame counts before calling.
float MaxDifference(const AudioBuffer& a, const AudioBuffer& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.Frames(); ++i) {
        worst = std::max({worst, std::fabs(a.left[i] - b.left[i]), std::fabs(a.right[i] - b.right[i])});
    }
    return worst;
}

TEST(AudioFileTest, WavRoundTripKeepsEverySampleToSixteenBits) {
    TempFolder folder;
    // Zero frames make a file that is nothing but a header, which must read back as an empty
    // buffer and not as a failure.
    for (std::size_t frames : {std::size_t{0}, std::size_t{1}, std::size_t{4410}, std::size_t{44101}}) {
        const AudioBuffer original = TestSignal(frames, 0.9f);
        const auto file = folder.path / "tone.wav";
        ASSERT_TRUE(WriteWav(original, file));
        // A 44-byte header, then two 16-bit samples per frame: 4410 frames give 44 + 17640 = 17684
        // bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 4 * frames);
        const auto read = ReadWav(file);
        ASSERT_TRUE(read) << frames;
        ASSERT_EQ(read->Frames(), frames);
        // One 16-bit step is 1/32768, so each sample may be off by at most one and a half steps,
        // about 0.000046.
        EXPECT_LE(MaxDifference(original, *read), 1.5f / 32768.0f) << frames;
    }
}

TEST(AudioFileTest, WavClampsOverloudSamples) {
    TempFolder folder;
    AudioBuffer loud(3, Edge::Clip);
    // Without clamping, 2.0 would not fit into 16 bits and could come back as a quite different
    // value. The tolerance below allows for the largest positive sample, 32767/32768 or about
    // 0.99997.
    loud.left = {2.0f, -2.0f, 0.5f};
    loud.right = {-1.5f, 1.0f, -0.5f};
    ASSERT_TRUE(WriteWav(loud, folder.path / "loud.wav"));
    const auto read = ReadWav(folder.path / "loud.wav");
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->left[0], 1.0f, 1e-4f);
    EXPECT_NEAR(read->left[1], -1.0f, 1e-4f);
    EXPECT_NEAR(read->right[0], -1.0f, 1e-4f);
}

TEST(AudioFileTest, OggRoundTripKeepsLengthAndSound) {
    TempFolder folder;
    // Vorbis works in blocks of power-of-two sizes, so a length like 3 * SampleRate + 17 comes
    // back exact only if the surplus of the last block is cut off.
    for (std::size_t frames : {std::size_t{SampleRate / 2}, std::size_t{3 * SampleRate + 17}}) {
        const AudioBuffer original = TestSignal(frames, 0.5f);
        const auto file = folder.path / "tone.ogg";
        ASSERT_TRUE(WriteOgg(original, file, 0.5f, 1234));
        const auto read = ReadOgg(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Frames(), frames) << "exact length";
        // Lossy, but close: the error stays far below the signal.
        double error = 0.0;
        double signal = 0.0;
        for (std::size_t i = 0; i < frames; ++i) {
            error += std::pow(read->left[i] - original.left[i], 2) + std::pow(read->right[i] - original.right[i], 2);
            signal += std::pow(original.left[i], 2) + std::pow(original.right[i], 2);
        }
        // Both sums are energies, hence the factor 10. Below -25 dB, the error holds less than
        // about 0.32 percent of the signal's energy.
        EXPECT_LT(10.0 * std::log10(error / signal), -25.0) << frames;
    }
}

TEST(AudioFileTest, OggEncodingIsReproducible) {
    TempFolder folder;
    const AudioBuffer signal = TestSignal(SampleRate, 0.5f);
    ASSERT_TRUE(WriteOgg(signal, folder.path / "a.ogg", 0.5f, 99));
    ASSERT_TRUE(WriteOgg(signal, folder.path / "b.ogg", 0.5f, 99));
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Equal arguments, the final number included, must give equal files. Comparing raw bytes
    // covers the headers too, so nothing that changes from run to run may get into them.
    EXPECT_EQ(bytes(folder.path / "a.ogg"), bytes(folder.path / "b.ogg"));
}

TEST(AudioFileTest, UnreadableFilesGiveNothing) {
    TempFolder folder;
    // The last two contents hold zero bytes, so their lengths are given explicitly; otherwise the
    // string would end at the first zero. The truncated one announces a 16-byte fmt chunk but
    // carries only 2 bytes of it.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "hello, this is not a sound"},
        {"riff without data", std::string("RIFF\x04\x00\x00\x00WAVE", 12)},
        {"truncated chunk", std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00", 22)},
    };
    for (const auto& [name, content] : cases) {
        const auto file = folder.path / name;
        std::ofstream(file, std::ios::binary) << content;
        EXPECT_FALSE(ReadWav(file)) << name;
        EXPECT_FALSE(ReadOgg(file)) << name;
    }
    EXPECT_FALSE(ReadWav(folder.path / "missing.wav"));
    EXPECT_FALSE(ReadOgg(folder.path / "missing.ogg"));
    // The writers must report the missing parent folder by returning false, not create it.
    EXPECT_FALSE(WriteWav(TestSignal(10, 0.5f), folder.path / "no-such-folder" / "x.wav"));
    EXPECT_FALSE(WriteOgg(TestSignal(10, 0.5f), folder.path / "no-such-folder" / "x.ogg", 0.5f, 1));
}

class WrittenSoundTest : public ::testing::TestWithParam<SoundInfo> {};

TEST_P(WrittenSoundTest, TheBuildsFileDecodesToTheRenderedSound) {
    const SoundInfo& sound = GetParam();
    // The test only reads this folder, whose path is fixed at compile time, so the sounds must
    // have been written there before it runs.
    const std::filesystem::path file = std::filesystem::path(SOUNDGEN_OUTPUT_DIR) / sound.fileName;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The kind decides the format: music is kept as Ogg, effects as WAV.
    const auto read = sound.kind == SoundKind::Music ? ReadOgg(file) : ReadWav(file);
    ASSERT_TRUE(read) << file;
    // The sound is rendered afresh, so the comparison holds only if rendering is repeatable and
    // the file was made with DefaultSeed.
    const AudioBuffer rendered = sound.render(DefaultSeed);
    ASSERT_EQ(read->Frames(), rendered.Frames());
    // Measured on the decoded samples, because lossy coding can lift a peak above that of the
    // rendered sound.
    EXPECT_LE(ToDb(read->Peak()), PeakLimitDb) << "decoded peak";
    if (sound.kind == SoundKind::Effect) {
        EXPECT_LE(MaxDifference(*read, rendered), 1.5f / 32768.0f);
    } else {
        // The decoded loop still wraps without a click (Vorbis blurs both ends a little, so the bound is looser).
        EXPECT_LT(SeamClick(*read), 1.0f) << "a click at the loop point";
    }
}

// Each catalog entry becomes a test of its own, so a sound added to the catalog is covered without
// a change here.
INSTANTIATE_TEST_SUITE_P(Catalog, WrittenSoundTest, ::testing::ValuesIn(Catalog().begin(), Catalog().end()), SoundName);

} // namespace
} // namespace soundgen
