// "Ingame": a slow, quiet C-major track: open pad chords every two bars, a sparse celesta tune, a soft pulse.
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notation.h"

#include <array>
#include <string_view>

namespace soundgen {

namespace {
constexpr int Bars = 16;

// Open voicings, one chord every two bars: Cmaj7 Am7 Fmaj7 Gsus2 | Cadd9 Em7 Fmaj7 Gsus2. The second C has a
// ninth instead of the seventh, so the tune's long C6 above it does not rub against a B.
const std::vector<int>& ChordOfBar(int bar) {
    static const std::array<std::vector<int>, 8> Chords = {{
        {48, 55, 64, 71},
        {45, 52, 60, 67},
        {41, 48, 57, 64},
        {43, 50, 57, 62},
        {48, 55, 62, 64},
        {40, 47, 55, 62},
        {41, 48, 57, 64},
        {43, 50, 57, 62},
    }};
    return Chords[static_cast<std::size_t>((bar % Bars) / 2)];
}

// The tune: a few long notes of the pentatonic scale for every chord.
constexpr std::array<std::string_view, 2> Melody = {
    "E5/2 G5/1 A5/1 | G5/4 | -/1 C6/1 A5/2 | E5/4 | -/2 A5/1 C6/1 | D6/2 C6/2 | G5/3 D5/1 | -/4",
    "-/2 E5/1 G5/1 | C6/4 | B5/2 G5/2 | E5/4 | A5/2 G5/1 A5/1 | C6/2 A5/2 | G5/4 | D5/2 -/2",
};
} // namespace

Arrangement IngameTheme() {
    Arrangement a;
    a.score.bpm = 60.0; // 44 100 frames a beat
    a.score.beatsPerBar = 4;
    a.score.bars = Bars;
    Score& s = a.score;
    AddLine(s, 0, Melody[0], 0.5f, Instrument::Celesta, 0.15f);
    AddLine(s, 8, Melody[1], 0.5f, Instrument::Celesta, 0.15f);
    for (int bar = 0; bar < Bars; bar += 2) {
        for (int n : ChordOfBar(bar))
            s.Add(bar, 0.0, 8.0, n, 0.5f, Instrument::SoftPad);
    }
    for (int bar = 0; bar < Bars; ++bar) {
        // A slow pulse of chord tones, one a beat: rising in the first bar of a chord, falling in the second.
        const std::vector<int> tones = Within(ChordOfBar(bar), 62);
        const bool rising = bar % 2 == 0;
        for (int beat = 0; beat < 4; ++beat) {
            const std::size_t k = static_cast<std::size_t>(beat) % tones.size();
            const int n = rising ? tones[k] : tones[tones.size() - 1 - k];
            s.Add(bar, beat, 1.0, n, beat == 0 ? 0.34f : 0.26f, Instrument::MusicBox, beat % 2 == 0 ? -0.35f : 0.35f);
        }
    }
    a.buses = {
        {Instrument::Celesta, 0.8f, 5000.0, 0.0, 0.45f, {0.006, 0.06f}},
        {Instrument::MusicBox, 0.45f, 3000.0, 0.0, 0.45f, {0.004, 0.08f}},
        {Instrument::SoftPad, 0.32f, 900.0, 60.0, 0.40f, {0.0, 0.0f}},
    };
    a.reverb = {0.86f, 0.5f, 1.0f};
    a.reverbReturn = 1.0f;
    a.peakDb = -6.0f;
    return a;
}

} // namespace soundgen
