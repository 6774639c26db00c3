// The --report summary: what the build wrote, measured again from the rendering and from the file.
#include "tools/soundgen/Report.h"

#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Loudness.h"

#include <cmath>

#include <cstdio>
#include <string>
#include <vector>

namespace soundgen {

// Measures sounds after a build. PrintReport renders one sound again from its seed, reads its file
// back and prints the two peaks side by side, so a change made by the file format shows; music
// also gets its loop seam measured. PrintLoudnessTable works from the files alone: it gathers a
// row per catalog entry, then prints the rows relative to the in-game music. Both pick the Ogg or
// WAV reader by the sound's kind.
void PrintReport(const SoundInfo& sound, std::uint64_t seed, const std::filesystem::path& folder) {
    const AudioBuffer rendered = sound.render(seed);
    const std::filesystem::path file = folder / sound.fileName;
    const auto written = sound.kind == SoundKind::Music ? ReadOgg(file) : ReadWav(file);
    const std::vector<double> spectrum = PowerSpectrum(rendered);
    std::printf("%-12s %6.2f s  peak %6.2f dBFS (file %6.2f)  rms %6.2f dBFS  centroid %5.0f Hz  "
                "<200 Hz %4.1f%%  >4 kHz %4.1f%%",
                std::string(sound.name).c_str(), rendered.Seconds(), ToDb(rendered.Peak()),
                written ? ToDb(written->Peak()) : 0.0f, ToDb(rendered.Rms()), Centroid(spectrum),
                100.0 * BandShare(spectrum, 0.0, 200.0), 100.0 * BandShare(spectrum, 4000.0, 1e9));
    if (sound.kind == SoundKind::Music) {
        // The quantiles give the seam its scale: a seam step no larger than the usual steps
        // between samples does not stand out.
        const std::vector<float> steps = StepSizes(rendered);
        std::printf("  seam %.5f (p50 %.5f p99 %.5f max %.5f)", SeamStep(rendered), Quantile(steps, 0.5),
                    Quantile(steps, 0.99), Quantile(steps, 1.0));
        std::printf("  click %.3f", SeamClick(rendered));
        if (written) std::printf(" file seam %.5f click %.3f", SeamStep(*written), SeamClick(*written));
    }
    std::printf("\n");
}

int PrintLoudnessTable(const std::filesystem::path& folder) {
    struct Row {
        std::string name;
        bool music;
        double file;
        double gainDb;
    };
    std::vector<Row> rows;
    for (const SoundInfo& sound : Catalog()) {
        const std::filesystem::path file = folder / sound.fileName;
        const bool music = sound.kind == SoundKind::Music;
        const auto buffer = music ? ReadOgg(file) : ReadWav(file);
        if (!buffer) {
            std::fprintf(stderr, "soundgen: cannot read %s\n", file.c_str());
            return 1;
        }
        const double loudness = music ? IntegratedLufs(*buffer) : MomentaryMaxLufs(*buffer);
        // The gain is an amplitude factor, hence 20 times the logarithm: 0.5 gives about -6.0 dB,
        // so a file at -20 LUFS plays at about -26.
        rows.push_back({std::string(sound.name), music, loudness, 20.0 * std::log10(PlayedGainOf(sound.name))});
    }
    // The reference is looked up after all rows exist, since the in-game music may follow other
    // sounds in the catalog.
    double ingame = 0;
    for (const Row& row : rows)
        if (row.name == "Ingame") ingame = row.file + row.gainDb;
    std::printf("| sound | measured | in the file | played at | as played | against the in-game music |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const double played = row.file + row.gainDb;
        std::printf("| %s | %s | %.1f LUFS | %+.1f dB | %.1f LUFS | %+.1f LU |\n", row.name.c_str(),
                    row.music ? "integrated" : "loudest 400 ms", row.file, row.gainDb, played, played - ingame);
    }
    return 0;
}

} // namespace soundgen
