// Makes 50 puzzles of each free-play band as the game does (attempts seeded from one seed until one fits the band)
// and prints the machine's core count and each band's median, 90th percentile and slowest time with its budget.
#include "game/freeplay/FreeBands.h"
#include "game/logic/Generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kPuzzles = 50;

// The budget of a band's median, in milliseconds (none for the bands without one).
std::optional<double> BudgetMs(logic::Difficulty difficulty) {
    if (difficulty == logic::Difficulty::Hard) return 200;
    if (difficulty == logic::Difficulty::Expert) return 2000;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : kPuzzles;
    std::printf("cores: %u (one worker thread makes the puzzles)\n", std::thread::hardware_concurrency());
    std::printf("%-8s %8s %10s %10s %10s %10s\n", "band", "puzzles", "median ms", "p90 ms", "max ms", "budget");
    bool within = true;
    for (logic::Difficulty difficulty : logic::kAllDifficulties) {
        const char* name = logic::DifficultyName(difficulty).data();
        if (!freeplay::IsBandOffered(int(difficulty))) {
            std::printf("%-8s not offered in free play yet\n", name);
            continue;
        }
        std::vector<double> ms;
        for (int i = 0; i < puzzles; ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto made = logic::GeneratePuzzle(difficulty, std::uint64_t(1000 + i));
            const auto end = std::chrono::steady_clock::now();
            if (!made) return std::fprintf(stderr, "no %s puzzle made\n", name), 1;
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2], p90 = ms[ms.size() * 9 / 10], slowest = ms.back();
        const auto budget = BudgetMs(difficulty);
        char budgetText[32] = "-";
        if (budget) {
            std::snprintf(budgetText, sizeof budgetText, "%s %.0f", median <= *budget ? "<=" : "OVER", *budget);
            within = within && median <= *budget;
        }
        std::printf("%-8s %8d %10.2f %10.2f %10.2f %10s\n", name, puzzles, median, p90, slowest, budgetText);
    }
    return within ? 0 : 3;
}
