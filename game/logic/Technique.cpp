// Names and rating weights of the solving techniques.
#include "game/logic/Technique.h"

namespace logic {

namespace {

struct TechniqueInfo {
    std::string_view name;
    int weight = 0;
};

// A full house weighs as much as the naked single it also is, so ratings stay those of the single-only grader.
// Weights grow quickly so that the hardest technique dominates a rating and repeated uses still count.
constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo = {{
    {"full house", 1},
    {"naked single", 1},
    {"hidden single", 2},
    {"pointing", 10},
    {"claiming", 12},
    {"naked pair", 15},
    {"hidden pair", 20},
    {"naked triple", 30},
    {"hidden triple", 40},
    {"x-wing", 50},
    {"swordfish", 70},
    {"xy-wing", 80},
    {"xyz-wing", 90},
    {"naked quad", 100},
    {"hidden quad", 120},
    {"jellyfish", 150},
    {"skyscraper", 160},
    {"2-string kite", 165},
    {"empty rectangle", 170},
    {"w-wing", 180},
    {"unique rectangle type 1", 200},
    {"unique rectangle type 2", 210},
    {"bug+1", 220},
    {"finned x-wing", 230},
    {"simple colouring", 240},
    {"finned swordfish", 260},
    {"x-chain", 280},
    {"xy-chain", 300},
}};

} // namespace

const std::array<Technique, kTechniqueCount>& AllTechniques() {
    static const auto all = [] {
        std::array<Technique, kTechniqueCount> list{};
        for (int i = 0; i < kTechniqueCount; ++i)
            list[i] = static_cast<Technique>(i);
        return list;
    }();
    return all;
}

std::string_view TechniqueName(Technique technique) { return kInfo[static_cast<int>(technique)].name; }

std::optional<Technique> TechniqueFromName(std::string_view name) {
    for (Technique technique : AllTechniques()) {
        if (TechniqueName(technique) == name) return technique;
    }
    return std::nullopt;
}

int TechniqueWeight(Technique technique) { return kInfo[static_cast<int>(technique)].weight; }

} // namespace logic
