// Percentiles of frame times and the process's peak resident memory.
#include "app/Stats.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sys/resource.h>

void Stats::AddFrame(double milliseconds, const std::function<std::string()>& where) {
    // Grows in large steps (1024, then 3072) so that reallocations rarely disturb the frames being
    // measured.
    if (frames.capacity() == frames.size()) frames.reserve(frames.size() * 2 + 1024);
    frames.push_back(milliseconds);
    // With the list full, a frame that only ties with its last entry is left out, and `where` is
    // not called.
    if (slowest.size() == slowestKept && slowest.back().milliseconds >= milliseconds) return;
    // Finds the first strictly faster entry, so equal times stay in order of arrival.
    auto at = std::find_if(slowest.begin(), slowest.end(), [&](auto& s) { return s.milliseconds < milliseconds; });
    slowest.insert(at, {milliseconds, frames.size() - 1, where ? where() : std::string()});
    if (slowest.size() > slowestKept) slowest.pop_back();
}

// A negative time means not yet set, so only the first call counts.
void Stats::FirstFrameShown() {
    if (firstFrameMs >= 0) return;
    firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
    firstFrameEpochUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
}

bool Stats::Write(const std::string& path) const {
    auto sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // Picks the nearest rank rather than interpolating. With 10 frames the median is index 5 (0.5
    // * 9 + 0.5) and the 99th percentile is index 9 (9.41 cut down), the slowest frame.
    auto at = [&](double q) {
        if (sorted.empty()) return 0.0;
        size_t index = std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5));
        return sorted[index];
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    nlohmann::json doc{{"firstFrameMs", firstFrameMs}, {"firstFrameEpochUs", firstFrameEpochUs},
                       {"frames", frames.size()},      {"frameMsMedian", at(0.5)},
                       {"frameMsP99", at(0.99)},       {"frameMsMax", sorted.empty() ? 0.0 : sorted.back()},
                       {"peakRssKb", usage.ru_maxrss}};
    auto& named = doc["slowestFrames"] = nlohmann::json::array();
    for (auto& frame : slowest)
        named.push_back({{"ms", frame.milliseconds}, {"frame", frame.index}, {"where", frame.where}});
    std::ofstream out(path);
    out << doc.dump(2) << "\n";
    return bool(out);
}
