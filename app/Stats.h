// Timing figures of a run for `--stats`: start to the first frame shown (and its wall-clock time, so a launcher can
// time it from exec), frame CPU times, peak memory.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class Stats {
public:
    /// The moment the process entered main().
    static inline std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

    /// Records one frame's CPU time (update and draw, without waiting for the display). When it is one of the
    /// slowest frames so far, `where` names it (the scene and the step of the run); it is asked only then.
    void AddFrame(double milliseconds, const std::function<std::string()>& where);
    /// Marks the first drawn frame once it has been presented where the player sees it (call after the present).
    void FirstFrameShown();
    /// Writes the JSON file; false when it cannot be written.
    bool Write(const std::string& path) const;

    /// How many of the slowest frames are named in the file.
    static constexpr size_t slowestKept = 8;

private:
    /// One of the slowest frames: its time, its number in the run and what it was doing.
    struct SlowFrame {
        double milliseconds = 0;
        size_t index = 0;
        std::string where;
    };
    std::vector<double> frames;
    std::vector<SlowFrame> slowest; // slowest first
    double firstFrameMs = -1;
    long long firstFrameEpochUs = 0; // wall clock at the first frame, for timing from exec (bench/engine/fromexec.sh)
};
