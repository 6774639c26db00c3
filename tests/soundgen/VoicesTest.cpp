// Tests of the instruments: each note sounds at its pitch, starts and ends without a click, and wraps in a loop.
#include "tools/soundgen/Voices.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Pitch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Renders single notes with RenderNote and checks what can be measured in the samples: strongest
// frequency, level, silence around the note, balance of the sides, wrapping and brightness. The
// pitch, click and panning tests go through RenderAlone, which fixes the start time and the seed.
// The loop and velocity tests fill two buffers of their own from equally seeded generators, so
// that only the property under test differs between them.
constexpr Instrument AllInstruments[] = {Instrument::MusicBox, Instrument::Celesta, Instrument::Bell,
                                         Instrument::WarmPad,  Instrument::SoftPad, Instrument::Bass,
                                         Instrument::SoftBrass};

// Renders one note at 0.5 s into a one-shot buffer long enough for all of it.
AudioBuffer RenderAlone(Instrument instrument, int midi, float pan = 0.0f) {
    Note note;
    note.start = 0.5;
    note.length = 1.0;
    note.midi = midi;
    note.velocity = 0.8f;
    note.pan = pan;
    note.instrument = instrument;
    // The note starts at 0.5 s, so adding 1.0 to its sounding length leaves half a second of
    // silence after it for the click test to inspect.
    AudioBuffer out(static_cast<std::size_t>((1.0 + SoundingLength(note)) * SampleRate), Edge::Clip);
    // The fixed seed gives each call the same random draws, so renders that differ only in pan can
    // be compared.
    Random rng(3);
    RenderNote(note, out, rng);
    return out;
}

TEST(VoicesTest, EveryInstrumentSoundsAtItsNotesPitch) {
    const std::pair<Instrument, int> cases[] = {
        {Instrument::MusicBox, 72}, {Instrument::MusicBox, 84},  {Instrument::Celesta, 79}, {Instrument::Bell, 84},
        {Instrument::Bell, 96},     {Instrument::WarmPad, 57},   {Instrument::SoftPad, 64}, {Instrument::Bass, 41},
        {Instrument::Bass, 48},     {Instrument::SoftBrass, 67},
    };
    for (const auto& [instrument, midi] : cases) {
        const AudioBuffer out = RenderAlone(instrument, midi);
        // With A at 440 Hz, note 41 lies near 87.3 Hz. Its tolerance is 1.3 + 2.7 = 4.0 Hz, still
        // less than the 5.2 Hz to the next semitone.
        const double hz = StrongestHz(PowerSpectrum(out, 16384));
        // Within a quarter of a semitone (plus the width of one analysis bin).
        EXPECT_NEAR(hz, MidiToHz(midi), MidiToHz(midi) * 0.015 + 2.7)
            << "instrument " << static_cast<int>(instrument) << " note " << midi;
        // A strongest frequency means little in a nearly silent buffer, so the level is checked
        // too.
        EXPECT_GT(out.Peak(), 0.01f);
    }
}

TEST(VoicesTest, NotesStartAndEndWithoutAClick) {
    for (Instrument instrument : AllInstruments) {
        for (int midi : {48, 72}) {
            const AudioBuffer out = RenderAlone(instrument, midi);
            const auto start = static_cast<std::size_t>(0.5 * SampleRate);
            for (std::size_t i = 0; i < start; ++i)
                ASSERT_EQ(out.left[i], 0.0f) << "nothing before the note";
            // The note fades in: its first ten samples stay well below its peak.
            const float peak = out.Peak();
            // The limit is relative to the peak, so loud and quiet instruments are held to the
            // same fade-in.
            for (std::size_t i = start; i < start + 10; ++i) {
                ASSERT_LT(std::fabs(out.left[i]), 0.1f * peak)
                    << "instrument " << static_cast<int>(instrument) << " frame " << i;
            }
            // The note is over, at exactly zero, by its sounding length.
            const auto end = static_cast<std::size_t>((0.5 + SoundingLength({0.5, 1.0, 60.0, 0.8f, 0.0f, instrument})) *
                                                      SampleRate) +
                             2;
            // The cast cuts the end down to a whole frame; the two frames added above absorb that
            // rounding.
            for (std::size_t i = end; i < out.Frames(); ++i)
                ASSERT_EQ(out.left[i], 0.0f) << "after the end";
            // Silence after the end would also follow from cutting a loud tail short. Being under
            // 1% of the peak 200 frames earlier shows a real fade.
            const std::size_t last = end - 200;
            EXPECT_LT(std::fabs(out.left[last]), 0.01f * peak) << "faded out by the end";
        }
    }
}

TEST(VoicesTest, PanningMovesTheNoteBetweenTheSides) {
    for (Instrument instrument : {Instrument::MusicBox, Instrument::Bass, Instrument::SoftBrass}) {
        const AudioBuffer left = RenderAlone(instrument, 72, -1.0f);
        const AudioBuffer centre = RenderAlone(instrument, 72, 0.0f);
        float r = 0.0f;
        for (float s : left.right)
            r = std::max(r, std::fabs(s));
        EXPECT_LT(r, 1e-6f) << static_cast<int>(instrument);
        // Compared frame by frame, so any difference between the sides fails here, even one that
        // leaves their peaks equal.
        for (std::size_t i = 0; i < centre.Frames(); ++i) {
            ASSERT_NEAR(centre.left[i], centre.right[i], 1e-6f) << static_cast<int>(instrument);
        }
    }
}

TEST(VoicesTest, ANoteNearALoopsEndRingsOnAtItsStart) {
    const auto frames = static_cast<std::size_t>(4 * SampleRate);
    // Starts at 3.5 s and is held until 3.9 s in a 4 s buffer, so only its ringing tail crosses
    // the end.
    Note note{3.5, 0.4, 72.0, 0.8f, 0.0f, Instrument::MusicBox};
    AudioBuffer loop(frames, Edge::Wrap);
    AudioBuffer shot(frames, Edge::Clip);
    // Equal seeds are needed for the exact comparison of the last frame below.
    Random a(1);
    Random b(1);
    RenderNote(note, loop, a);
    RenderNote(note, shot, b);
    float startLoop = 0.0f;
    float startShot = 0.0f;
    for (std::size_t i = 0; i < SampleRate / 10; ++i) {
        startLoop = std::max(startLoop, std::fabs(loop.left[i]));
        startShot = std::max(startShot, std::fabs(shot.left[i]));
    }
    EXPECT_GT(startLoop, 0.05f);
    EXPECT_EQ(startShot, 0.0f);
    // The edge mode may change only where samples past the end go; those before it must be
    // identical.
    EXPECT_EQ(loop.left[frames - 1], shot.left[frames - 1]);
}

TEST(VoicesTest, SofterNotesAreQuieterAndDarker) {
    for (Instrument instrument : {Instrument::MusicBox, Instrument::Bell}) {
        Note loud{0.0, 0.5, 84.0, 1.0f, 0.0f, instrument};
        Note soft = loud;
        soft.velocity = 0.3f;
        AudioBuffer a(2 * SampleRate, Edge::Clip);
        AudioBuffer b(2 * SampleRate, Edge::Clip);
        Random r1(2);
        Random r2(2);
        RenderNote(loud, a, r1);
        RenderNote(soft, b, r2);
        // 6 dB is about a factor of two in amplitude. Scaling by the velocity 0.3 alone would give
        // about 10.5 dB.
        EXPECT_GT(ToDb(a.Peak()) - ToDb(b.Peak()), 6.0f);
        // The centroid is a weighted mean frequency, so lower volume alone does not move it; the
        // soft note must really have weaker high partials.
        EXPECT_GT(Centroid(PowerSpectrum(a)), Centroid(PowerSpectrum(b)));
    }
}

} // namespace
} // namespace soundgen
