// The clear panel's entrance and its two buttons.
#include "game/ingame/panels/ClearPanelManager.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Focus.h"
#include "game/board/StageClock.h"
#include "game/ingame/FreePlayBoard.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StatsRecord.h"
#include "game/ingame/panels/PanelLayout.h"
#include "game/ingame/panels/StageFlow.h"
#include "game/player/UserData.h"
#include "game/screens/boot/GameManager.h"

#include "game/ingame/Ingame.h"
#include "game/ingame/explain/ExplanationText.h"
#include "game/logic/Grader.h"
#include "game/text/TextFormat.h"

#include <string>

namespace ingame::panels {

void ClearPanelManager::Awake() {
    // The handlers capture this, so the buttons must not be pressed once the manager is gone.
    Instance = this;
    clearMainButton->onClick = [this] { ClearMainButtonEvent(); };
    clearNextButton->onClick = [this] { ClearNextButtonEvent(); };
}

void ClearPanelManager::Start() {
    if (IsFreePlay()) {
        // The puzzle's number in its band, the band, and another puzzle of it next.
        const int band = FreePlayBand();
        // The cleared count is read when the scene starts, so the puzzle on the board is the next
        // one: after 4 clears the panel says 5.
        clearStage->SetText(std::to_string(LoadFreeStats(band).cleared + 1));
        clearLevel->SetText(BandText(band));
        // Bands from 3 upwards share badge 2, while the band's name above stays its own.
        view.levelBadge->sprite = LevelBadgeSprite(band < 3 ? band : 2);
        if (engine::Node* text = clearNextButton->GetNode().Child("Text"))
            text->Get<engine::Text>()->SetText(LocalText("FreePlayNew", "New puzzle"));
        return;
    }
    // Stages are counted from 0 internally and shown from 1.
    clearStage->SetText(std::to_string(Hooks().currentStage() + 1));
    const int level = Hooks().gameLevel();
    clearLevel->SetText(LevelText(level));
    view.levelBadge->sprite = LevelBadgeSprite(level);
}

ClearPanelManager::~ClearPanelManager() {
    // Another panel may already have registered itself, and its pointer must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

// Fills in the texts first, then activates the panel and starts the animations. The clear has to
// be recorded before this call, since LastClear and the stats are read here.
void ClearPanelManager::ShowClear() {
    isShown = true;
    // The stage's time and, when it beat the difficulty's best, a line saying so.
    const ClearReport& report = LastClear();
    board::StageClock::TextBuffer buffer{};
    view.clearTime->SetText(LocalText("ClearTime", "Time") + " " +
                            std::string(board::StageClock::Format(report.ms / 1000, buffer)));
    view.clearTime->GetNode().SetActive(report.recorded);
    // The stats already include this clear, so a first clear counts 1 and shows no line: with
    // nothing to beat, it would be a record every time.
    view.clearNewBest->GetNode().SetActive(report.recorded && report.newBest &&
                                           LoadStatsAt(BoardStatsKey()).cleared > 1);
    // The hardest technique the grader needs for the stage; the player has met it now.
    view.clearSolvedWith->GetNode().SetActive(false);
    if (Ingame::Instance && Ingame::Instance->board.IsLoaded()) {
        // Only the givens are copied and every other cell stays 0, so the grade is that of the
        // starting puzzle, not of the finished board.
        logic::Values givens{};
        const board::Puzzle& puzzle = Ingame::Instance->board.Cells().PuzzleData();
        for (int cell = 0; cell < logic::kCellCount; ++cell)
            givens[cell] = puzzle.IsGiven(cell) ? puzzle.SolutionOf(cell) : 0;
        const logic::Grade grade = logic::GradePuzzle(givens);
        // If the grader cannot solve the puzzle, the line stays hidden and no technique is marked
        // as met.
        if (grade.solved) {
            const std::string name = LocalText(explain::TechniqueNameId(grade.hardest), "");
            view.clearSolvedWith->SetText(game::FormatText(LocalText("ClearSolvedWith", "Solved with: {0}"), {name}));
            view.clearSolvedWith->GetNode().SetActive(true);
            Hooks().meetTechnique(static_cast<int>(grade.hardest));
        }
    }
    view.panel->SetActive(true);
    // Tweens still running on the card or the group would fight the new ones over the same scale
    // and alpha.
    engine::Tweens::Kill(clearBoard);
    engine::Tweens::Kill(clearCG);
    engine::Tweens::Scale(*clearBoard, 1.f, showSeconds).SetEase(engine::Ease::OutBack);
    Hooks().playSfx("GameClear");
    engine::Focus::SetStart(&clearNextButton->GetNode()); // once the panel takes presses
    engine::Tweens::Fade(*clearCG, 1, showSeconds).OnComplete([this] {
        clearCG->interactable = true;
        clearCG->blocksRaycasts = true;
    });
}

void ClearPanelManager::ClearMainButtonEvent() {
    Hooks().playButtonSound();
    Hooks().loadScene("02.Main");
}

void ClearPanelManager::ClearNextButtonEvent() {
    // Free play has no stage progress, so it leaves before any of the story logic.
    if (IsFreePlay()) return FreePlayBoard::NewPuzzle();
    Hooks().playButtonSound();
    // Without user data the progress counts as 0.
    const int progress = UserData::Instance ? UserData::Data().clearStage() : 0;
    const int stage = Hooks().currentStage();
    if (NextAfterClear(progress, stage) == AfterClear::StoryOnMain) {
        // The flag is set before the scene change so that it is already in place when the main
        // screen loads.
        if (GameManager::Instance) GameManager::Instance->isStoryEvent = true;
        Hooks().loadScene("02.Main");
        return;
    }
    // The stage must be advanced before loading, because the new scene's panel reads the current
    // stage in Start.
    Hooks().setCurrentStage(stage + 1);
    Hooks().loadScene("04.Ingame");
}

} // namespace ingame::panels
