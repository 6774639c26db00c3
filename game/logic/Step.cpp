// Dispatch from a technique to its finder, and applying a found step.
#include "game/logic/Step.h"

namespace logic {

// Links the grading loop to the finders: FindStep runs the one search that belongs to a technique,
// and ApplyStep carries its result over to the board. Searching only reads the board, so a found
// step has to be applied before the next search, or the same step would turn up again. An empty
// result means the technique has nothing to offer now, and GradePuzzle then tries the next one.
std::optional<Step> FindStep(const CandidateBoard& board, Technique technique) {
    std::optional<Step> step;
    switch (technique) {
    case Technique::FullHouse:
        step = FindFullHouse(board);
        break;
    case Technique::NakedSingle:
        step = FindNakedSingle(board);
        break;
    case Technique::HiddenSingle:
        step = FindHiddenSingle(board);
        break;
    case Technique::Pointing:
        step = FindPointing(board);
        break;
    case Technique::Claiming:
        step = FindClaiming(board);
        break;
    case Technique::NakedPair:
        // Subsets and fish share one finder per family, and the number picks the member: 2 for a
        // pair or X-Wing, 3 for a triple or Swordfish, 4 for a quad or Jellyfish.
        step = FindNakedSubset(board, 2);
        break;
    case Technique::HiddenPair:
        step = FindHiddenSubset(board, 2);
        break;
    case Technique::NakedTriple:
        step = FindNakedSubset(board, 3);
        break;
    case Technique::HiddenTriple:
        step = FindHiddenSubset(board, 3);
        break;
    case Technique::XWing:
        step = FindFish(board, 2);
        break;
    case Technique::Swordfish:
        step = FindFish(board, 3);
        break;
    case Technique::XYWing:
        step = FindXYWing(board);
        break;
    case Technique::XYZWing:
        step = FindXYZWing(board);
        break;
    case Technique::NakedQuad:
        step = FindNakedSubset(board, 4);
        break;
    case Technique::HiddenQuad:
        step = FindHiddenSubset(board, 4);
        break;
    case Technique::Jellyfish:
        step = FindFish(board, 4);
        break;
    case Technique::Skyscraper:
        step = FindSkyscraper(board);
        break;
    case Technique::TwoStringKite:
        step = FindTwoStringKite(board);
        break;
    case Technique::EmptyRectangle:
        step = FindEmptyRectangle(board);
        break;
    case Technique::WWing:
        step = FindWWing(board);
        break;
    case Technique::UniqueRectangle1:
        step = FindUniqueRectangle1(board);
        break;
    case Technique::UniqueRectangle2:
        step = FindUniqueRectangle2(board);
        break;
    case Technique::BugPlusOne:
        step = FindBugPlusOne(board);
        break;
    case Technique::FinnedXWing:
        step = FindFinnedFish(board, 2);
        break;
    case Technique::SimpleColouring:
        step = FindSimpleColouring(board);
        break;
    case Technique::FinnedSwordfish:
        step = FindFinnedFish(board, 3);
        break;
    case Technique::XChain:
        step = FindXChain(board);
        break;
    case Technique::XYChain:
        step = FindXYChain(board);
        break;
    }
    // Stamps the requested technique on whatever was found, because a finder shared by several
    // techniques is handed only a size. GradePuzzle indexes its use counts and looks up the weight
    // by this field.
    if (step) step->technique = technique;
    return step;
}

// Each step has to change the board, since GradePuzzle loops until it is solved or stuck. Lock,
// for one, returns no step when it has no candidate to remove. A single brings one placement and
// no eliminations, a locked candidate the reverse, so one of the two loops then does nothing.
void ApplyStep(CandidateBoard& board, const Step& step) {
    for (const CellDigit& placement : step.placements)
        board.Place(placement.cell, placement.digit);
    for (const CellDigit& elimination : step.eliminations)
        board.Eliminate(elimination.cell, elimination.digit);
}

} // namespace logic
