// Tests of the two themes' scores: key, loop length, ranges, and that every bar has music in it.
#include "tools/soundgen/Music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace soundgen {
namespace {

// Checks the two themes as written scores, without rendering sound: key, loop length, filled bars,
// note ranges, bus routing and clashes between tune and chords. Each row of the table pairs a
// function that builds an arrangement with what is expected of it, and the tests that walk the
// table build their arrangements afresh, so they share no state. The key test takes its allowed
// pitch classes from MajorScale, which has its own test at the end.
struct ThemeCase {
    const char* name;
    Arrangement (*make)();
    int tonic; // pitch class of the key (major)
    double minSeconds;
    double maxSeconds;
    Instrument tune;
    Instrument chords;
};

const ThemeCase Themes[] = {
    {"Main", MainTheme, 5, 40.0, 90.0, Instrument::MusicBox, Instrument::WarmPad},
    {"Ingame", IngameTheme, 0, 360.0, 420.0, Instrument::Celesta, Instrument::SoftPad},
};

TEST(MusicTest, EveryNoteBelongsToTheKey) {
    for (const ThemeCase& t : Themes) {
        const std::vector<int> scale = MajorScale(t.tonic);
        const Arrangement a = t.make();
        ASSERT_FALSE(a.score.notes.empty()) << t.name;
        for (const ScoreNote& n : a.score.notes) {
            // Modulo 12 drops the octave: in the key with tonic 5, note 65 gives 5 and passes,
            // while 66 gives 6 and fails.
            EXPECT_NE(std::find(scale.begin(), scale.end(), n.midi % 12), scale.end())
                << t.name << ": note " << n.midi << " at beat " << n.beat;
        }
    }
}

TEST(MusicTest, ThemesAreWholeBarLoopsOfTheRightLength) {
    for (const ThemeCase& t : Themes) {
        const Arrangement a = t.make();
        EXPECT_EQ(a.edge, Edge::Wrap) << t.name;
        const double seconds = static_cast<double>(a.score.Frames()) / SampleRate;
        EXPECT_GE(seconds, t.minSeconds) << t.name;
        EXPECT_LE(seconds, t.maxSeconds) << t.name;
        // A beat is a whole number of frames, so every bar line falls exactly on a sample.
        const double beatFrames = a.score.SecondsPerBeat() * SampleRate;
        // The cast cuts off any fraction, so 24000.5 frames would be compared with 24000 and fail.
        EXPECT_DOUBLE_EQ(beatFrames, static_cast<double>(static_cast<long long>(beatFrames))) << t.name;
        for (const ScoreNote& n : a.score.notes) {
            EXPECT_GE(n.beat, 0.0) << t.name;
            // Only the start is bounded, and strictly: in two bars of four beats, beat 8 is
            // already beat 0 of the next pass.
            EXPECT_LT(n.beat, a.score.bars * a.score.beatsPerBar) << t.name << " note past the loop";
        }
    }
}

TEST(MusicTest, EveryBarHasATuneOrAChord) {
    for (const ThemeCase& t : Themes) {
        const Arrangement a = t.make();
        std::set<int> bars;
        for (const ScoreNote& n : a.score.notes)
            bars.insert(static_cast<int>(n.beat) / a.score.beatsPerBar);
        // The set counts a bar once however many notes start in it. A note held over from the bar
        // before does not fill a bar.
        EXPECT_EQ(static_cast<int>(bars.size()), a.score.bars) << t.name;
    }
}

TEST(MusicTest, InstrumentsKeepToComfortableRanges) {
    struct Range {
        Instrument instrument;
        int low;
        int high;
    };
    const Range ranges[] = {
        {Instrument::MusicBox, 60, 88}, {Instrument::Celesta, 60, 96}, {Instrument::Bell, 72, 100},
        {Instrument::WarmPad, 40, 72},  {Instrument::SoftPad, 36, 76}, {Instrument::Bass, 33, 55},
    };
    for (const ThemeCase& t : Themes) {
        // The loop binds to a member of the returned temporary, which keeps the whole arrangement
        // alive until the loop ends.
        for (const ScoreNote& n : t.make().score.notes) {
            for (const Range& r : ranges) {
                if (r.instrument != n.instrument) continue;
                EXPECT_GE(n.midi, r.low) << t.name << " beat " << n.beat;
                EXPECT_LE(n.midi, r.high) << t.name << " beat " << n.beat;
            }
        }
    }
}

TEST(MusicTest, EveryInstrumentOfTheScoreHasABus) {
    for (const ThemeCase& t : Themes) {
        const Arrangement a = t.make();
        for (const ScoreNote& n : a.score.notes) {
            const bool routed =
                std::any_of(a.buses.begin(), a.buses.end(), [&](const Bus& b) { return b.instrument == n.instrument; });
            ASSERT_TRUE(routed) << t.name << " instrument " << static_cast<int>(n.instrument);
        }
    }
}

TEST(MusicTest, StressedTuneNotesNeverRubAgainstTheChordBelow) {
    // A tune note on a downbeat, or held for two beats or more, is heard against the chord: it must not sit a
    // semitone (or a major seventh or minor ninth) from any chord tone. Passing notes between beats may.
    for (const ThemeCase& t : Themes) {
        const Arrangement a = t.make();
        for (const ScoreNote& n : a.score.notes) {
            if (n.instrument != t.tune) continue;
            const bool downbeat = std::fmod(n.beat, a.score.beatsPerBar) == 0.0;
            if (!downbeat && n.beats < 2.0) continue;
            for (const ScoreNote& c : a.score.notes) {
                // A chord note sounds from its start up to, but not including, its end: one at
                // beat 4 lasting 4 beats is skipped for a tune note at beat 8.
                if (c.instrument != t.chords || c.beat > n.beat || n.beat >= c.beat + c.beats) continue;
                // Folding octaves reduces a minor ninth (13) to 1, while a major seventh stays 11,
                // so two values cover every spacing.
                const int interval = std::abs(n.midi - c.midi) % 12;
                EXPECT_TRUE(interval != 1 && interval != 11)
                    << t.name << ": tune note " << n.midi << " at beat " << n.beat << " against " << c.midi;
            }
        }
    }
}

TEST(MusicTest, MajorScales) {
    EXPECT_EQ(MajorScale(0), (std::vector<int>{0, 2, 4, 5, 7, 9, 11}));
    EXPECT_EQ(MajorScale(5), (std::vector<int>{5, 7, 9, 10, 0, 2, 4}));
}

} // namespace
} // namespace soundgen
