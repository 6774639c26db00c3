// "Ingame": a slow, quiet C-major piece of six sections (96 bars, 6.4 minutes) so a solve rarely hears it twice.
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notation.h"
#include "tools/soundgen/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace soundgen {

namespace {
constexpr int Sections = 6;
constexpr int SectionBars = 16;
constexpr int Bars = Sections * SectionBars;

// Open voicings of the chords the sections use.
const std::vector<int> Cmaj7{48, 55, 64, 71};
const std::vector<int> Cadd9{48, 55, 62, 64};
const std::vector<int> Am7{45, 52, 60, 67};
const std::vector<int> Fmaj7{41, 48, 57, 64};
const std::vector<int> Gsus2{43, 50, 57, 62};
const std::vector<int> Em7{40, 47, 55, 62};
const std::vector<int> Dm7{38, 45, 53, 60};
const std::vector<int> G6{43, 50, 59, 64};

// One chord every two bars: eight chords a section, each section its own walk through the key, every one ending
// on G so that it leads into the next (and the last back into the first).
const std::array<std::array<const std::vector<int>*, 8>, Sections> Progressions = {{
    {&Cmaj7, &Am7, &Fmaj7, &Gsus2, &Cadd9, &Em7, &Fmaj7, &Gsus2},
    {&Fmaj7, &G6, &Em7, &Am7, &Dm7, &G6, &Cmaj7, &Gsus2},
    {&Am7, &Fmaj7, &Cadd9, &G6, &Am7, &Dm7, &Fmaj7, &Gsus2},
    {&Dm7, &G6, &Cmaj7, &Am7, &Fmaj7, &Em7, &Dm7, &Gsus2},
    {&Cadd9, &Fmaj7, &Em7, &Am7, &Fmaj7, &G6, &Am7, &Gsus2},
    {&Fmaj7, &Cadd9, &Dm7, &Am7, &Fmaj7, &Em7, &Dm7, &G6},
}};

const std::vector<int>& ChordOfBar(int bar) {
    const int b = bar % Bars;
    return *Progressions[static_cast<std::size_t>(b / SectionBars)][static_cast<std::size_t>((b % SectionBars) / 2)];
}

// Rhythms of two bars (eight beats) for the tune; 0 is a rest of one beat.
const std::array<std::vector<double>, 6> Rhythms = {{
    {2, 1, 1, 4},
    {0, 1, 1, 2, 2, 0, 0},
    {3, 1, 2, 2},
    {1, 1, 2, 0, 2, 1},
    {4, 0, 1, 1, 1},
    {2, 2, 3, 0},
}};

// The tune's scale (C pentatonic, C5 to D6) and a note of it that does not rub against any tone of `chord`.
constexpr std::array<int, 8> Tune{72, 74, 76, 79, 81, 84, 86, 88};

bool Rubs(int note, const std::vector<int>& chord) {
    return std::any_of(chord.begin(), chord.end(), [note](int c) {
        const int i = std::abs(note - c) % 12;
        return i == 1 || i == 11;
    });
}

// A stressed note: a chord tone of the tune's range near `from` that sits well with the whole chord.
int StressedNote(const std::vector<int>& chord, int from, Random& rng) {
    std::vector<int> options;
    for (int n = 72; n <= 88; ++n) {
        const bool tone = std::any_of(chord.begin(), chord.end(), [n](int c) { return n % 12 == c % 12; });
        const bool pentatonic = std::find(Tune.begin(), Tune.end(), n) != Tune.end();
        if ((tone || pentatonic) && !Rubs(n, chord) && std::abs(n - from) <= 7) options.push_back(n);
    }
    if (options.empty()) return from;
    return options[static_cast<std::size_t>(rng.Unit() * static_cast<double>(options.size()))];
}

// A passing note: a step up or down the pentatonic scale from `from`.
int PassingNote(int from, Random& rng) {
    auto at = std::find(Tune.begin(), Tune.end(), from);
    int k = at == Tune.end() ? 3 : static_cast<int>(at - Tune.begin());
    k = std::clamp(k + (rng.Unit() < 0.5 ? -1 : 1), 0, static_cast<int>(Tune.size()) - 1);
    return Tune[static_cast<std::size_t>(k)];
}

// The tune of one section: a rhythm and a contour for each chord, drawn from the section's own seed, so each
// section has its own line; in the last four bars of a section it comes to rest on a long note.
void AddTune(Score& s, int section) {
    Random rng(0x1A2B3C + static_cast<std::uint64_t>(section) * 7919u);
    int note = 76 + (section % 3) * 3;
    for (int pair = 0; pair < 8; ++pair) {
        const int bar = section * SectionBars + pair * 2;
        const std::vector<int>& chord = ChordOfBar(bar);
        const std::vector<double>& rhythm =
            pair == 7 ? Rhythms[4] : Rhythms[static_cast<std::size_t>(rng.Unit() * Rhythms.size())];
        double beat = 0.0;
        for (double len : rhythm) {
            if (len == 0) {
                beat += 1.0;
                continue;
            }
            const bool stressed = std::fmod(beat, 4.0) == 0.0 || len >= 2.0;
            note = stressed ? StressedNote(chord, note, rng) : PassingNote(note, rng);
            if (stressed && Rubs(note, chord)) note = StressedNote(chord, 79, rng);
            const int b = bar + static_cast<int>(beat) / 4;
            const double within = std::fmod(beat, 4.0);
            const float velocity = stressed ? 0.52f : 0.42f;
            s.Add(b, within, len, note, velocity, Instrument::Celesta, section % 2 == 0 ? -0.15f : 0.15f);
            beat += len;
        }
    }
}
} // namespace

Arrangement IngameTheme() {
    Arrangement a;
    a.score.bpm = 60.0; // 44 100 frames a beat
    a.score.beatsPerBar = 4;
    a.score.bars = Bars;
    Score& s = a.score;
    for (int section = 0; section < Sections; ++section)
        AddTune(s, section);
    for (int bar = 0; bar < Bars; bar += 2) {
        for (int n : ChordOfBar(bar))
            s.Add(bar, 0.0, 8.0, n, 0.5f, Instrument::SoftPad);
    }
    for (int bar = 0; bar < Bars; ++bar) {
        const int section = bar / SectionBars;
        // A slow pulse of chord tones: one a beat, in the quiet fourth section one every two beats.
        const std::vector<int> tones = Within(ChordOfBar(bar), section == 3 ? 67 : 62);
        const bool rising = bar % 2 == 0;
        const int step = section == 3 ? 2 : 1;
        for (int beat = 0; beat < 4; beat += step) {
            const std::size_t k = static_cast<std::size_t>(beat / step) % tones.size();
            const int n = rising ? tones[k] : tones[tones.size() - 1 - k];
            s.Add(bar, beat, 1.0, n, beat == 0 ? 0.34f : 0.26f, Instrument::MusicBox, beat % 2 == 0 ? -0.35f : 0.35f);
        }
        // Bells: a high chord tone like a star in every bar, and in the brighter sections a second one higher
        // still, so the mix has air up to about 10 kHz.
        const bool bright = section == 1 || section == 4 || section == 5;
        const std::vector<int> top = Within(ChordOfBar(bar), 84);
        s.Add(bar, 2.5, 1.0, top[static_cast<std::size_t>(bar / 2) % top.size()], 0.24f, Instrument::Bell,
              bar % 8 < 4 ? 0.3f : -0.3f);
        if (bright || bar % 4 == 1) {
            const std::vector<int> higher = Within(ChordOfBar(bar), 88);
            s.Add(bar, 1.5, 1.0, higher[static_cast<std::size_t>(bar) % higher.size()], 0.18f, Instrument::Bell,
                  bar % 2 == 0 ? -0.4f : 0.4f);
        }
    }
    // A brighter, clearer mix than a dark pad alone: the tune and bells reach up to about 10 kHz, gently.
    a.buses = {
        {Instrument::Celesta, 0.8f, 9500.0, 0.0, 0.45f, {0.006, 0.06f}},
        {Instrument::MusicBox, 0.42f, 9500.0, 0.0, 0.45f, {0.004, 0.08f}},
        {Instrument::Bell, 0.95f, 10500.0, 0.0, 0.6f, {0.0, 0.0f}},
        {Instrument::SoftPad, 0.32f, 1600.0, 60.0, 0.40f, {0.0, 0.0f}},
    };
    a.reverb = {0.86f, 0.5f, 1.0f};
    a.reverbReturn = 1.0f;
    a.peakDb = -3.0f;
    return a;
}

} // namespace soundgen
