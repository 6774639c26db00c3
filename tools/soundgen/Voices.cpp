// Instrument voices. Struck instruments are sums of decaying partials; pads, bass and brass are shaped oscillators.
#include "tools/soundgen/Voices.h"

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Pitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace soundgen {

namespace {
// One partial of a struck sound: frequency ratio to the fundamental, level, decay time constant in seconds.
struct Partial {
    double ratio;
    float level;
    double tau;
};

// A struck instrument: its partials, attack time and how long it rings before the closing fade ends it.
struct StruckModel {
    std::span<const Partial> partials;
    double attack;
    double ring;
};

// A music box tine: nearly harmonic, a slightly detuned twin for the shimmer, a short metallic plink on top.
constexpr std::array<Partial, 6> MusicBoxPartials = {{
    {1.0, 1.0f, 1.10},
    {1.0021, 0.35f, 0.90},
    {2.0, 0.30f, 0.45},
    {3.0, 0.08f, 0.22},
    {5.93, 0.06f, 0.07},
    {9.1, 0.025f, 0.05},
}};
// A celesta: round and mellow, almost all fundamental.
constexpr std::array<Partial, 7> CelestaPartials = {{
    {1.0, 1.0f, 0.85},
    {2.0, 0.18f, 0.40},
    {3.0, 0.05f, 0.20},
    {4.07, 0.03f, 0.10},
    {5.2, 0.04f, 0.16},
    {6.6, 0.03f, 0.12},
    {8.3, 0.02f, 0.09},
}};
// A small bell bar (glockenspiel-like): the bar's inharmonic modes, the upper ones dying fast.
constexpr std::array<Partial, 5> BellPartials = {{
    {1.0, 1.0f, 1.40},
    {2.756, 0.32f, 0.50},
    {5.404, 0.14f, 0.30},
    {8.933, 0.07f, 0.16},
    {13.34, 0.03f, 0.08},
}};

StruckModel ModelOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::Celesta:
        return {CelestaPartials, 0.004, 3.0};
    case Instrument::Bell:
        return {BellPartials, 0.002, 4.0};
    default:
        return {MusicBoxPartials, 0.003, 3.5};
    }
}

// The envelopes of the held instruments.
Adsr EnvelopeOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::WarmPad:
        return {1.2, 2.0, 0.75f, 2.2};
    case Instrument::SoftPad:
        return {1.8, 2.5, 0.7f, 2.8};
    case Instrument::Bass:
        return {0.04, 1.6, 0.45f, 0.6};
    default:
        return {0.035, 0.5, 0.7f, 0.35};
    }
}

bool IsStruck(Instrument instrument) {
    return instrument == Instrument::MusicBox || instrument == Instrument::Celesta || instrument == Instrument::Bell;
}

// Only partials well below the Nyquist frequency are rendered.
constexpr double HighestPartialHz = 18000.0;
// Closing fade of struck notes, as a share of their ring time.
constexpr double ClosingShare = 0.3;

long long FrameOf(double seconds) { return std::llround(seconds * SampleRate); }

void RenderStruck(const Note& note, AudioBuffer& out, Random& rng) {
    const StruckModel model = ModelOf(note.instrument);
    const double hz = MidiToHz(note.midi);
    const auto frames = static_cast<std::size_t>(model.ring * SampleRate);
    const auto closing = static_cast<std::size_t>(ClosingShare * static_cast<double>(frames));
    const long long first = FrameOf(note.start);
    float panL = 0.0f;
    float panR = 0.0f;
    PanGains(note.pan, panL, panR);
    const float amp = std::pow(note.velocity, 1.5f);
    // Softer notes are also darker: their upper partials are scaled down.
    const float brightness = 0.4f + 0.6f * note.velocity;
    std::vector<float> mono(frames, 0.0f);
    for (const Partial& p : model.partials) {
        const double f = hz * p.ratio;
        if (f > HighestPartialHz) continue;
        const float level = p.level * (p.ratio > 1.01 ? brightness : 1.0f);
        // A steady partial is a point turning on the unit circle: one complex rotation a sample.
        const double step = 2.0 * std::numbers::pi * f / SampleRate;
        const double c = std::cos(step);
        const double s = std::sin(step);
        const double start = 2.0 * std::numbers::pi * rng.Unit();
        double re = std::cos(start);
        double im = std::sin(start);
        const auto decay = static_cast<float>(std::exp(-1.0 / (p.tau * SampleRate)));
        float env = level;
        for (std::size_t i = 0; i < frames && env > 1e-5f; ++i) {
            mono[i] += env * static_cast<float>(im);
            const double next = re * c - im * s;
            im = re * s + im * c;
            re = next;
            env *= decay;
        }
    }
    const auto attackFrames = std::max<std::size_t>(1, static_cast<std::size_t>(model.attack * SampleRate));
    for (std::size_t i = 0; i < frames; ++i) {
        float gain = amp;
        if (i < attackFrames) gain *= static_cast<float>(i) / static_cast<float>(attackFrames);
        if (i + closing >= frames) {
            const double x = static_cast<double>(i + closing - frames) / static_cast<double>(closing);
            gain *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
        }
        const float s = mono[i] * gain;
        out.Add(first + static_cast<long long>(i), s * panL, s * panR);
    }
}

// A pad: three detuned oscillators spread across the stereo field, drifting slowly, with a sine an octave below.
void RenderPad(const Note& note, AudioBuffer& out, Random& rng) {
    const bool warm = note.instrument == Instrument::WarmPad;
    const Adsr env = EnvelopeOf(note.instrument);
    const Waveform shape = warm ? Waveform::SoftSquare : Waveform::Triangle;
    const double hz = MidiToHz(note.midi);
    constexpr std::array<double, 3> Detune = {-7.0, 0.0, 7.0};
    constexpr std::array<float, 3> Spread = {-0.6f, 0.0f, 0.6f};
    constexpr std::size_t ControlStep = 64;
    std::array<Oscillator, 3> voices = {Oscillator(shape, hz, rng.Unit()), Oscillator(shape, hz, rng.Unit()),
                                        Oscillator(shape, hz, rng.Unit())};
    std::array<double, 3> driftPhase = {rng.Unit(), rng.Unit(), rng.Unit()};
    std::array<double, 3> driftRate = {rng.Range(0.08, 0.2), rng.Range(0.08, 0.2), rng.Range(0.08, 0.2)};
    Oscillator sub(Waveform::Sine, hz * 0.5, rng.Unit());
    std::array<float, 3> gainL{};
    std::array<float, 3> gainR{};
    for (std::size_t v = 0; v < 3; ++v)
        PanGains(std::clamp(note.pan + Spread[v], -1.0f, 1.0f), gainL[v], gainR[v]);
    const float amp = note.velocity * 0.3f;
    // No sub-octave under low notes: it would only be rumble.
    const float subLevel = note.midi < 52.0 ? 0.0f : (warm ? 0.35f : 0.5f);
    const auto frames = static_cast<std::size_t>(env.Length(note.length) * SampleRate);
    const long long first = FrameOf(note.start);
    float level = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % ControlStep == 0) {
            const double t = static_cast<double>(i) / SampleRate;
            level = env.Level(t, note.length) * amp;
            for (std::size_t v = 0; v < 3; ++v) {
                const double cents = Detune[v] + 3.0 * SineOfCycles(driftPhase[v] + driftRate[v] * t);
                voices[v].SetFrequency(hz * CentsRatio(cents));
            }
        }
        float l = 0.0f;
        float r = 0.0f;
        for (std::size_t v = 0; v < 3; ++v) {
            const float s = voices[v].Next();
            l += s * gainL[v];
            r += s * gainR[v];
        }
        const float s = sub.Next() * subLevel;
        out.Add(first + static_cast<long long>(i), (l + s) * level, (r + s) * level);
    }
}

// A round bass: a sine with a little second and third harmonic.
void RenderBass(const Note& note, AudioBuffer& out, Random& rng) {
    const Adsr env = EnvelopeOf(Instrument::Bass);
    const double hz = MidiToHz(note.midi);
    Oscillator h1(Waveform::Sine, hz, rng.Unit());
    Oscillator h2(Waveform::Sine, hz * 2.0, rng.Unit());
    Oscillator h3(Waveform::Sine, hz * 3.0, rng.Unit());
    float panL = 0.0f;
    float panR = 0.0f;
    PanGains(note.pan, panL, panR);
    const auto frames = static_cast<std::size_t>(env.Length(note.length) * SampleRate);
    const long long first = FrameOf(note.start);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const float s =
            (h1.Next() + 0.18f * h2.Next() + 0.05f * h3.Next()) * env.Level(t, note.length) * note.velocity * 0.5f;
        out.Add(first + static_cast<long long>(i), s * panL, s * panR);
    }
}

// A soft brass-like tone: a soft square and a triangle through a low-pass that opens on the attack.
void RenderBrass(const Note& note, AudioBuffer& out, Random& rng) {
    const Adsr env = EnvelopeOf(Instrument::SoftBrass);
    const double hz = MidiToHz(note.midi);
    Oscillator a(Waveform::SoftSquare, hz * CentsRatio(-4.0), rng.Unit());
    Oscillator b(Waveform::Triangle, hz * CentsRatio(4.0), rng.Unit());
    Biquad tone(FilterType::LowPass, hz * 2.0, 0.8);
    constexpr std::size_t ControlStep = 32;
    float panL = 0.0f;
    float panR = 0.0f;
    PanGains(note.pan, panL, panR);
    const auto frames = static_cast<std::size_t>(env.Length(note.length) * SampleRate);
    const long long first = FrameOf(note.start);
    const double open = hz * (2.0 + 4.0 * note.velocity);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        if (i % ControlStep == 0) tone.Tune(hz * 1.5 + open * std::exp(-t / 0.25));
        const float s =
            tone.Process(0.6f * a.Next() + 0.4f * b.Next()) * env.Level(t, note.length) * note.velocity * 0.4f;
        out.Add(first + static_cast<long long>(i), s * panL, s * panR);
    }
}
} // namespace

double SoundingLength(const Note& note) {
    if (IsStruck(note.instrument)) return ModelOf(note.instrument).ring;
    return EnvelopeOf(note.instrument).Length(note.length);
}

void RenderNote(const Note& note, AudioBuffer& out, Random& rng) {
    if (IsStruck(note.instrument)) {
        RenderStruck(note, out, rng);
    } else if (note.instrument == Instrument::Bass) {
        RenderBass(note, out, rng);
    } else if (note.instrument == Instrument::SoftBrass) {
        RenderBrass(note, out, rng);
    } else {
        RenderPad(note, out, rng);
    }
}

void PanGains(float pan, float& l, float& r) {
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    l = static_cast<float>(std::cos(angle));
    r = static_cast<float>(std::sin(angle));
}

} // namespace soundgen
