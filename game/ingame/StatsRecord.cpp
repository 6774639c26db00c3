// Reading and writing the statistics of a difficulty through the engine's preference store.
#include "game/ingame/StatsRecord.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"

#include <ctime>

namespace ingame {

namespace {
// Each clear or hint reads the whole record under its key, changes it in memory and writes it back
// as text, so no statistics are cached between calls. The level and band functions only build the
// key for their At counterparts. A clear also overwrites this report, which lives in memory alone.
ClearReport lastClear;

void Store(const std::string& key, const board::LevelStats& stats) {
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().SetString(key, board::StatsText(stats));
}
} // namespace

int Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The local date's midnight read as UTC gives whole days since the epoch in the local calendar.
    std::tm date{};
    date.tm_year = local.tm_year;
    date.tm_mon = local.tm_mon;
    date.tm_mday = local.tm_mday;
    // The time fields stay zero, so the division is exact: any hour of 2 January 1970 local time
    // gives 86400 / 86400 = 1.
    return static_cast<int>(timegm(&date) / 86400);
}

board::LevelStats LoadStats(int gamelevel) { return LoadStatsAt(board::StatsKey(gamelevel)); }

board::LevelStats LoadFreeStats(int band) { return LoadStatsAt(board::FreeStatsKey(band)); }

board::LevelStats LoadStatsAt(const std::string& key) {
    if (!engine::PrefStore::HasInstance()) return {};
    auto& store = engine::PrefStore::Instance();
    if (!store.HasKey(key)) return {};
    auto stats = board::ParseStats(store.GetString(key));
    if (!stats.Ok()) {
        engine::Log::Warning("statistics " + key + " unreadable (" + stats.Reason() + "): counted afresh");
        // The damaged text stays in the store until the next recorded clear or hint replaces it.
        return {};
    }
    return stats.Value();
}

void RecordStageClear(int gamelevel, std::int64_t ms, bool usedHint) {
    RecordClearAt(board::StatsKey(gamelevel), ms, usedHint);
}

void RecordClearAt(const std::string& key, std::int64_t ms, bool usedHint) {
    board::LevelStats stats = LoadStatsAt(key);
    lastClear.recorded = true;
    lastClear.ms = ms;
    // Must run before Store, which writes the updated stats; without a store the report is still
    // filled.
    lastClear.newBest = board::RecordClear(stats, ms, usedHint, Today());
    Store(key, stats);
}

void RecordHintSpent(int gamelevel) { RecordHintAt(board::StatsKey(gamelevel)); }

void RecordHintAt(const std::string& key) {
    board::LevelStats stats = LoadStatsAt(key);
    board::RecordHint(stats);
    Store(key, stats);
}

const ClearReport& LastClear() { return lastClear; }

} // namespace ingame
