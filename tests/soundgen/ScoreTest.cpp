// Tests of the sequencer: loop lengths, beats to seconds, and bounded, seeded humanising.
#include "tools/soundgen/Score.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Checks the arithmetic that turns bars and beats into frames and seconds, then the random
// variation laid over it. Small scores are built in code and passed through the selection of one
// instrument's notes. With default humanising the times must be exact; with a loose setting they
// must stay in bounds and repeat for an equal seed.
TEST(ScoreTest, FramesOfWholeBars) {
    struct Case {
        double bpm;
        int beatsPerBar;
        int bars;
        std::size_t frames;
    };
    // Frames are beats times frames per beat: 84 beats per minute gives 3 * 32 = 96 beats of 31500
    // frames, and 120 gives 4 beats of 22050, or 88200.
    const Case cases[] = {{60.0, 4, 16, 64u * 44100u}, {84.0, 3, 32, 96u * 31500u}, {120.0, 4, 1, 88200u}};
    for (const Case& c : cases) {
        Score score;
        score.bpm = c.bpm;
        score.beatsPerBar = c.beatsPerBar;
        score.bars = c.bars;
        EXPECT_EQ(score.Frames(), c.frames) << c.bpm;
    }
}

// At 120 beats per minute a beat lasts 0.5 s. The bells stand on both sides of the music box note,
// so selecting one instrument has to skip over another.
Score TwoInstruments() {
    Score score;
    score.bpm = 120.0;
    score.beatsPerBar = 4;
    score.Add(0, 0.0, 1.0, 60, 0.5f, Instrument::Bell);
    score.Add(1, 2.0, 0.5, 64, 0.8f, Instrument::MusicBox, -0.5f);
    score.Add(3, 1.5, 2.0, 67, 1.0f, Instrument::Bell, 0.5f);
    return score;
}

TEST(ScoreTest, NotesOfOneInstrumentInSeconds) {
    Random rng(1);
    const std::vector<Note> bells = NotesFor(TwoInstruments(), Instrument::Bell, {}, rng);
    ASSERT_EQ(bells.size(), 2u);
    EXPECT_DOUBLE_EQ(bells[0].start, 0.0);
    EXPECT_DOUBLE_EQ(bells[0].length, 0.5);
    // Bar 3 and beat 1.5 make 13.5 beats from the start, or 6.75 s.
    EXPECT_DOUBLE_EQ(bells[1].start, (3 * 4 + 1.5) * 0.5);
    EXPECT_DOUBLE_EQ(bells[1].length, 1.0);
    EXPECT_EQ(bells[1].midi, 67);
    EXPECT_FLOAT_EQ(bells[1].pan, 0.5f);
    const std::vector<Note> box = NotesFor(TwoInstruments(), Instrument::MusicBox, {}, rng);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_DOUBLE_EQ(box[0].start, 3.0);
    EXPECT_TRUE(NotesFor(TwoInstruments(), Instrument::Bass, {}, rng).empty());
}

TEST(ScoreTest, HumanisingStaysWithinItsBoundsAndFollowsTheSeed) {
    Score score;
    score.bpm = 60.0;
    // One note per beat at 60 beats per minute puts note i at exactly i seconds, so the index
    // serves as the unvaried start time.
    for (int i = 0; i < 200; ++i)
        score.Add(i / 4, i % 4, 1.0, 60, 0.5f, Instrument::Celesta);
    const Humanise loose{0.01, 0.1f};
    // Two separate generators with the same seed are needed, because drawing the first set of
    // notes advances the one it uses.
    Random a(5);
    Random b(5);
    Random c(6);
    const std::vector<Note> first = NotesFor(score, Instrument::Celesta, loose, a);
    const std::vector<Note> again = NotesFor(score, Instrument::Celesta, loose, b);
    const std::vector<Note> other = NotesFor(score, Instrument::Celesta, loose, c);
    bool moved = false;
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_LE(std::fabs(first[i].start - static_cast<double>(i)), 0.01) << i;
        // The velocity variation is relative: 10 % of 0.5 allows 0.45 to 0.55. The tiny margin
        // absorbs float rounding.
        EXPECT_GE(first[i].velocity, 0.45f - 1e-6f) << i;
        EXPECT_LE(first[i].velocity, 0.55f + 1e-6f) << i;
        EXPECT_EQ(first[i].start, again[i].start);
        EXPECT_EQ(first[i].velocity, again[i].velocity);
        moved = moved || first[i].start != static_cast<double>(i);
        // A single differing note is enough, as two seeds may agree on some of them.
        differs = differs || first[i].start != other[i].start;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace soundgen
