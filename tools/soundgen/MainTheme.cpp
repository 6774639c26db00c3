// "Main": a warm music-box lullaby in F major over a soft pad and bass, with celesta arpeggios from bar 9 on.
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notation.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace soundgen {

namespace {
constexpr int Bars = 32;

// One chord a bar, as MIDI numbers of its tones (octave is chosen per part).
std::vector<int> ChordOfBar(int bar) {
    // F Dm Bb C F Am Bb C | F Dm Bb C Am Dm Gm C | Bb C Am Dm Gm C F C | F Dm Bb C F Am Bb C
    static constexpr std::array<std::string_view, Bars> Names = {
        "F",  "Dm", "Bb", "C",  "F",  "Am", "Bb", "C", "F", "Dm", "Bb", "C", "Am", "Dm", "Gm", "C",
        "Bb", "C",  "Am", "Dm", "Gm", "C",  "F",  "C", "F", "Dm", "Bb", "C", "F",  "Am", "Bb", "C"};
    const std::string_view name = Names[static_cast<std::size_t>(bar % Bars)];
    const bool minor = name.back() == 'm';
    const int root = *NoteNumber(std::string(minor ? name.substr(0, name.size() - 1) : name) + "3");
    return {root, root + (minor ? 3 : 4), root + 7};
}

// The tune, eight bars a line.
constexpr std::array<std::string_view, 4> Melody = {
    "A4/1 C5/1 F5/1 | D5/2 C5/1 | D5/1 F5/1 D5/1 | C5/2 G4/1 | A4/1 C5/1 A5/1 | G5/1 E5/1 C5/1 | D5/2 F5/1 | G5/3",
    "A5/1 G5/1 F5/1 | D5/1 F5/1 A5/1 | G5/2 F5/1 | E5/2 G5/1 | A5/2 E5/1 | F5/1 D5/1 A4/1 | Bb4/1 D5/1 G5/1 | E5/2 -/1",
    "F5/1 Bb5/1 D6/1 | C6/2 G5/1 | A5/2 E5/1 | F5/2 D5/1 | D5/1 G5/1 Bb5/1 | A5/1 G5/2 | F5/3 | E5/1 F5/1 G5/1",
    "A4/1 C5/1 F5/1 | D5/2 C5/1 | D5/1 F5/1 Bb5/1 | A5/2 G5/1 | F5/1 A5/1 C6/1 | G5/1 E5/1 C5/1 | D5/1 C5/1 Bb4/1 | "
    "C5/2 G4/1",
};
} // namespace

Arrangement MainTheme() {
    Arrangement a;
    a.score.bpm = 84.0; // 31 500 frames a beat
    a.score.beatsPerBar = 3;
    a.score.bars = Bars;
    Score& s = a.score;
    for (int line = 0; line < 4; ++line) {
        AddLine(s, line * 8, Melody[static_cast<std::size_t>(line)], line == 2 ? 0.78f : 0.7f, Instrument::MusicBox,
                0.1f);
    }
    // Phrasing: the tune leans a little on each downbeat and sings lighter between.
    for (ScoreNote& n : s.notes)
        n.velocity *= std::fmod(n.beat, 3.0) == 0.0 ? 1.1f : 0.94f;
    for (int bar = 0; bar < Bars; ++bar) {
        const std::vector<int> chord = ChordOfBar(bar);
        // Pad: the triad in the octave from F3, with the root doubled below; held for the bar.
        for (int n : Within(chord, 53))
            s.Add(bar, 0.0, 3.0, n, 0.55f, Instrument::WarmPad);
        // Bass: the root on the downbeat, the fifth softly on the third beat.
        const int root = Within({chord[0]}, 38)[0];
        s.Add(bar, 0.0, 2.0, root, 0.75f, Instrument::Bass);
        s.Add(bar, 2.0, 0.9, root + 7, 0.45f, Instrument::Bass);
        // Celesta: a light broken chord between the pad and the tune, from the second line on.
        if (bar >= 8) {
            const std::vector<int> high = Within(chord, 65);
            constexpr std::array<double, 4> Beats = {1.0, 1.5, 2.0, 2.5};
            constexpr std::array<int, 4> Order = {0, 1, 2, 1};
            for (std::size_t k = 0; k < Beats.size(); ++k) {
                s.Add(bar, Beats[k], 0.5, high[static_cast<std::size_t>(Order[k])], k == 0 ? 0.34f : 0.28f,
                      Instrument::Celesta, k % 2 == 0 ? -0.45f : 0.45f);
            }
        }
        // Bell: a soft high root at the start of every four-bar phrase, and in the second half a star-like
        // twinkle of a high chord tone on the last half beat of each bar.
        if (bar % 4 == 0) s.Add(bar, 0.0, 1.0, Within({chord[0]}, 84)[0], 0.3f, Instrument::Bell, -0.2f);
        if (bar >= 16) {
            const std::vector<int> top = Within(chord, 86);
            s.Add(bar, 2.5, 0.5, top[static_cast<std::size_t>(bar) % top.size()], 0.22f, Instrument::Bell,
                  bar % 2 == 0 ? 0.55f : -0.55f);
        }
    }
    a.buses = {
        {Instrument::MusicBox, 0.85f, 6500.0, 0.0, 0.30f, {0.006, 0.06f}},
        {Instrument::Celesta, 0.9f, 5000.0, 0.0, 0.45f, {0.004, 0.08f}},
        {Instrument::Bell, 0.75f, 7000.0, 0.0, 0.60f, {0.0, 0.0f}},
        {Instrument::WarmPad, 0.45f, 1400.0, 0.0, 0.35f, {0.0, 0.0f}},
        {Instrument::Bass, 0.68f, 900.0, 35.0, 0.10f, {0.0, 0.0f}},
    };
    a.reverb = {0.84f, 0.4f, 1.0f};
    a.reverbReturn = 1.0f;
    a.peakDb = -3.0f;
    return a;
}

std::vector<int> MajorScale(int tonic) {
    std::vector<int> out;
    for (int step : {0, 2, 4, 5, 7, 9, 11})
        out.push_back((tonic + step) % 12);
    return out;
}

} // namespace soundgen
