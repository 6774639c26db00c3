// Tests of the score notation: note names, note lines with rests and bar lines, and chord voicing.
#include "tools/soundgen/Notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundgen {
namespace {

// Feeds short pieces of text and chords to the notation functions and compares the resulting note
// numbers and beats. Names are checked first, then whole lines written into a score, which build
// on those names, then malformed tokens, and last the folding of chords into one octave.
// Unreadable names give an empty result, while an unreadable line throws.
TEST(NotationTest, NoteNames) {
    const std::pair<const char*, int> cases[] = {
        {"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"Bb3", 58}, {"B3", 59},
        {"F2", 41}, {"E6", 88}, {"Cb4", 59}, {"G0", 19},  {"C-1", -1}, // "C-1" is not accepted
    };
    for (const auto& [name, midi] : cases) {
        // A negative number marks a name that must be refused. For the rest C4 is 60 and an octave
        // is 12, so G0 is 12 + 7 = 19, and Cb4 drops below its octave's C to 59.
        if (midi < 0) {
            EXPECT_FALSE(NoteNumber(name)) << name;
        } else {
            ASSERT_TRUE(NoteNumber(name)) << name;
            EXPECT_EQ(*NoteNumber(name), midi) << name;
        }
    }
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C4x", "Cx4", "C10", "#4"})
        EXPECT_FALSE(NoteNumber(bad)) << bad;
}

TEST(NotationTest, LinesPlaceNotesAndRestsInBeatsFromTheirBar) {
    Score score;
    score.beatsPerBar = 3;
    // Bar 2 of three beats starts at beat 6. A4 fills 6 to 7, the rest moves on to 7.5 without
    // adding a note, C5 lasts until 9 and D5 until 12, the returned end.
    const double end = AddLine(score, 2, "A4/1 -/0.5 C5/1.5 | D5/3", 0.6f, Instrument::Celesta, 0.25f);
    EXPECT_DOUBLE_EQ(end, 12.0);
    struct Expected {
        double beat;
        double beats;
        int midi;
    };
    const Expected expected[] = {{6.0, 1.0, 69}, {7.5, 1.5, 72}, {9.0, 3.0, 74}};
    // Stops on a wrong count, since the loop indexes the expected table by the score's size.
    ASSERT_EQ(score.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(score.notes[i].beat, expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(score.notes[i].beats, expected[i].beats) << i;
        EXPECT_EQ(score.notes[i].midi, expected[i].midi) << i;
        EXPECT_EQ(score.notes[i].instrument, Instrument::Celesta);
        EXPECT_FLOAT_EQ(score.notes[i].velocity, 0.6f);
        EXPECT_FLOAT_EQ(score.notes[i].pan, 0.25f);
    }
}

TEST(NotationTest, UnreadableTokensAreRejected) {
    for (const char* line : {"A4", "A4/", "A4/x", "A4/0", "A4/-1", "Q4/1", "A4/1/2", "A4:1"}) {
        Score score;
        EXPECT_THROW(AddLine(score, 0, line, 0.5f, Instrument::MusicBox), std::invalid_argument) << line;
    }
}

TEST(NotationTest, WithinMovesChordTonesIntoOneOctave) {
    struct Case {
        std::vector<int> chord;
        int low;
        std::vector<int> expected;
    };
    // Tones move by whole octaves into the twelve semitones from the low note up, come out sorted,
    // and duplicates merge. With low 53, the 50 becomes 62 and goes last; with low 60, the tones
    // 36, 48 and 60 all become 60.
    const Case cases[] = {
        {{53, 57, 60}, 53, {53, 57, 60}},         {{53, 57, 60}, 77, {77, 81, 84}}, {{50, 53, 57}, 53, {53, 57, 62}},
        {{48, 55, 64, 71}, 62, {64, 67, 71, 72}}, {{36, 48, 60}, 60, {60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Within(c.chord, c.low), c.expected);
}

} // namespace
} // namespace soundgen
