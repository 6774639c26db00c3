// Prints, from the grades the checker found, the distribution per difficulty.
#include "tools/puzzlegen/Summary.h"

#include "game/logic/Grader.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace puzzlegen {

// Turns graded stages into a text report with one block per difficulty, skipping a difficulty that
// has no stages. A single pass over each list gathers the givens range, counts per hardest
// technique and per number of givens, and the ratings in file order. Drops and the largest rise
// compare each rating with the one before it, so list order matters: ratings 10, 14, 12 give one
// drop and a largest rise of 4. The sampled ratings are printed last.
std::string SummariseStages(const GradedStages& stages) {
    std::ostringstream text;
    for (Difficulty difficulty : kStageDifficulties) {
        const auto& list = stages[static_cast<int>(difficulty)];
        if (list.empty()) continue;
        int fewest = 81;
        int most = 0;
        int drops = 0;
        int largestRise = 0;
        std::map<int, int> hardest;
        std::map<int, int> givensCount;
        std::vector<int> scores;
        std::vector<int> givens;
        for (const GradedStage& stage : list) {
            givens.push_back(stage.givens);
            fewest = std::min(fewest, givens.back());
            most = std::max(most, givens.back());
            ++givensCount[givens.back()];
            const Grade& grade = stage.grade;
            ++hardest[static_cast<int>(grade.hardest)];
            if (!scores.empty() && grade.score < scores.back()) ++drops;
            if (!scores.empty()) largestRise = std::max(largestRise, grade.score - scores.back());
            scores.push_back(grade.score);
        }
        text << DifficultyName(difficulty) << ": " << list.size() << " stages, givens " << fewest << "-" << most
             << ", rating drops " << drops << ", largest rise " << largestRise << "\n  hardest technique:";
        for (const auto& [technique, count] : hardest) {
            text << " " << TechniqueName(static_cast<Technique>(technique)) << " " << count << ";";
        }
        text << "\n  givens:";
        for (const auto& [count, stagesWithIt] : givensCount)
            text << " " << count << ":" << stagesWithIt;
        text << "\n  stage/rating/givens:";
        // Stage numbers start at 1, hence the minus one when indexing below. A list of 60 samples
        // stages 1, 25, 50 and 60.
        std::vector<std::size_t> samples = {1};
        for (std::size_t stage = 25; stage <= scores.size(); stage += 25)
            samples.push_back(stage);
        // Adds the last stage unless it is already there, as with 300 stages or a single one.
        if (samples.back() != scores.size()) samples.push_back(scores.size());
        for (std::size_t stage : samples)
            text << " " << stage << "/" << scores[stage - 1] << "/" << givens[stage - 1];
        text << "\n";
    }
    return text.str();
}

} // namespace puzzlegen
