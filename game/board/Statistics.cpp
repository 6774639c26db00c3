// Recording clears and hints, and the stored text of a difficulty's statistics.
#include "game/board/Statistics.h"

#include <array>
#include <charconv>

namespace board {

// Keeps the running record of one difficulty and converts it to and from text. RecordClear and
// RecordHint change the caller's LevelStats in place, while AverageMs and CurrentStreak work out
// figures from it without changing it. StatsText writes eight integers joined by underscores, and
// ParseStats takes them back by position after checking count, range and consistency.
bool RecordClear(LevelStats& stats, std::int64_t ms, bool usedHint, int day) {
    if (ms < 0) ms = 0;
    // Decided before cleared goes up: bestMs is 0 until the first clear, and no time could beat
    // that.
    const bool best = stats.cleared == 0 || ms < stats.bestMs;
    ++stats.cleared;
    if (best) stats.bestMs = ms;
    stats.totalMs += ms;
    if (!usedHint) ++stats.clearsWithoutHint;
    // With a last clear on day 10, day 11 extends the streak, day 10 leaves it alone, and day 12
    // or day 9 starts again at 1.
    if (stats.lastClearDay < 0 || day > stats.lastClearDay + 1 || day < stats.lastClearDay)
        stats.streak = 1; // the first clear, a gap of a day or more, or a clock set back
    else if (day == stats.lastClearDay + 1)
        ++stats.streak;
    if (stats.streak > stats.bestStreak) stats.bestStreak = stats.streak;
    // The streak test lets an earlier day replace a later one after the clock was set back, so the
    // new run counts on from that day.
    if (day > stats.lastClearDay || stats.streak == 1) stats.lastClearDay = day;
    return best;
}

void RecordHint(LevelStats& stats) { ++stats.hintsUsed; }

std::int64_t AverageMs(const LevelStats& stats) { return stats.cleared > 0 ? stats.totalMs / stats.cleared : 0; }

int CurrentStreak(const LevelStats& stats, int today) {
    if (stats.lastClearDay < 0) return 0;
    // Passing days do not touch the stored streak, so a lapsed run is recognised here. A streak of
    // 4 ending on day 10 reads 4 on days 10 and 11, and 0 on day 12.
    return today == stats.lastClearDay || today == stats.lastClearDay + 1 ? stats.streak : 0;
}

std::string StatsText(const LevelStats& stats) {
    std::string text;
    // ParseStats reads these by index, so the order here and there must change together.
    const std::int64_t fields[] = {stats.cleared,           stats.bestMs, stats.totalMs,    stats.hintsUsed,
                                   stats.clearsWithoutHint, stats.streak, stats.bestStreak, stats.lastClearDay};
    for (std::int64_t field : fields) {
        if (!text.empty()) text += '_';
        text += std::to_string(field);
    }
    return text;
}

Outcome<LevelStats> ParseStats(std::string_view text) {
    std::array<std::int64_t, 8> fields{};
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // Checked before the write below: a separator after the eighth field leads back here with
        // count 8, one past the last index.
        if (count == fields.size()) return Outcome<LevelStats>::Failure("more than eight fields");
        auto [next, error] = std::from_chars(at, end, fields[count]);
        if (error != std::errc() || next == at) return Outcome<LevelStats>::Failure("a field is not an integer");
        ++count;
        if (next == end) break;
        if (*next != '_') return Outcome<LevelStats>::Failure("fields are not separated by _");
        at = next + 1;
    }
    if (count != fields.size()) return Outcome<LevelStats>::Failure("fewer than eight fields");
    constexpr std::int64_t kIntMax = 2147483647;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Index 7 is the last clear day, where -1 stands for no clear yet. Indexes 1 and 2 are
        // millisecond totals with a wider limit; the rest must fit an int for the casts below.
        const std::int64_t least = i == 7 ? -1 : 0;
        const std::int64_t most = i == 1 || i == 2 ? (std::int64_t(1) << 52) : kIntMax;
        if (fields[i] < least || fields[i] > most) return Outcome<LevelStats>::Failure("a field is out of range");
    }
    LevelStats stats;
    stats.cleared = int(fields[0]);
    stats.bestMs = fields[1];
    stats.totalMs = fields[2];
    stats.hintsUsed = int(fields[3]);
    stats.clearsWithoutHint = int(fields[4]);
    stats.streak = int(fields[5]);
    stats.bestStreak = int(fields[6]);
    stats.lastClearDay = int(fields[7]);
    if (stats.clearsWithoutHint > stats.cleared || stats.streak > stats.bestStreak)
        return Outcome<LevelStats>::Failure("the counts contradict each other");
    return Outcome<LevelStats>::Success(stats);
}

std::string StatsKey(int gamelevel) { return "Stats" + std::to_string(gamelevel); }

std::string FreeStatsKey(int band) { return "FreeStats" + std::to_string(band); }

} // namespace board
