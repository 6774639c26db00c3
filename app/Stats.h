// Timing figures of a run for `--stats`: start to the first frame shown, frame CPU times, peak memory.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class Stats {
public:
    /// The moment the process entered main().
    static inline std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

    /// Records one frame's CPU time (update and draw, without waiting for the display).
    void AddFrame(double milliseconds);
    /// Marks the first drawn frame once it has been presented where the player sees it (call after the present).
    void FirstFrameShown();
    /// Writes the JSON file; false when it cannot be written.
    bool Write(const std::string& path) const;

private:
    std::vector<double> frames;
    double firstFrameMs = -1;
};
