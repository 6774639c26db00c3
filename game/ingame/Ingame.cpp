// The board controller: puzzle loading, cell taps, drawing of the board and the completion sequence.
#include "game/ingame/Ingame.h"

#include "engine/anim/Tweens.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRuntime.h"
#include "game/board/BoardString.h"
#include "game/board/Effects.h"
#include "game/board/PuzzleBook.h"
#include "game/freeplay/FreeBands.h"
#include "game/freeplay/StoredPuzzle.h"
#include "game/ingame/BoardSaveData.h"
#include "game/ingame/ColorManager.h"
#include "game/ingame/IngameButton.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/NumberButtonManager.h"
#include "game/ingame/PlayOptions.h"
#include "game/ingame/PlaySource.h"
#include "game/ingame/StageTimer.h"
#include "game/ingame/StatsRecord.h"
#include "game/ingame/ThemeChrome.h"

#include <optional>

namespace ingame {

// Connects the board model with the scene's cells, the stored record and the completion sequence.
// Start loads the puzzle and lays any stored board over it; from then on an action changes the
// model first, and the MoveResult it returns goes to ApplyMove, which saves or deletes, flashes,
// repaints and, on a solve, starts the completion. Repaint draws from the model alone, so it can
// be called at any time after a change.
Ingame::Ingame(const IngameView& layoutView)
    : view(layoutView), ClearBoardEffectImage(view.clearBoardEffectImage), clearBlockObject(view.clearBlockObject) {
    for (int i = 0; i < 81; ++i) {
        ingameCells[i].cellNum = i;
        ingameCells[i].view = view.cells[i];
    }
}

void Ingame::Awake() {
    Instance = this;
    for (int i = 0; i < 81; ++i)
        view.cells[i].press->onDown = [this, i] { CellPressEvent(i); };
}

void Ingame::Start() { LoadSudoku(); }

void Ingame::Update() {
    if (waitingForPuzzle) TakeMadePuzzle();
    board.Advance(engine::Time::DeltaTime());
}

void Ingame::OnDestroy() {
    // The cells are members of this controller, so their flashes are stopped before they go away
    // with it.
    for (auto& cell : ingameCells)
        cell.StopEffects();
    if (Instance == this) Instance = nullptr;
}

void Ingame::LoadSudoku() {
    if (IsFreePlay()) return LoadFreePuzzle();
    const int stage = Hooks().currentStage();
    const int level = Hooks().gameLevel();
    auto text = engine::Resources::LoadText("sudoku");
    if (!text) {
        engine::Log::Error("puzzle resource \"sudoku\" not found: the board stays empty");
    } else {
        auto puzzle = board::LoadStagePuzzle(*text, level, stage);
        if (!puzzle.Ok())
            engine::Log::Error("no puzzle for stage " + std::to_string(stage) + " level " + std::to_string(level) +
                               ": " + puzzle.Reason());
        else
            board = board::Board(puzzle.Value());
    }
    StartBoard();
}

void Ingame::StartBoard() {
    if (IngameButton::Instance) IngameButton::Instance->IngameButtonUpdate();
    // A stored board that is already solved completes again, but it is not a new clear for the statistics.
    restoring = true;
    if (BoardSaveData::Instance) BoardSaveData::Instance->LoadLocalData();
    restoring = false;
    Repaint();
}

void Ingame::LoadFreePuzzle() {
    const int band = FreePlayBand();
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        const std::string key = board::FreePuzzleKey(band);
        if (store.HasKey(key)) {
            auto puzzle = freeplay::ParseStoredPuzzle(store.GetString(key));
            if (puzzle.Ok()) {
                board = board::Board(puzzle.Value());
                Hooks().orderFreePuzzle(band); // the next one, made ahead
                return StartBoard();
            }
            engine::Log::Warning("stored free-play puzzle " + key + " unreadable (" + puzzle.Reason() +
                                 "): a new one is made");
            store.DeleteKey(key);
            store.DeleteKey(board::FreeSaveKey(band));
            store.DeleteKey(board::FreeTimeKey(band));
        }
    }
    if (band == freeplay::kOwnBand) {
        // The player's own puzzle is typed (or pasted) on an empty board first; what was typed is kept.
        ownEntry = true;
        board = board::Board(board::Puzzle{});
        return StartBoard();
    }
    // No puzzle yet: the spinner covers the board until the worker hands one over.
    waitingForPuzzle = true;
    view.makingNode->SetActive(true);
    Hooks().orderFreePuzzle(band);
    TakeMadePuzzle();
    Repaint();
}

void Ingame::TakeMadePuzzle() {
    const int band = FreePlayBand();
    auto made = Hooks().takeFreePuzzle(band);
    if (!made) {
        // Turns the spinner; the worker wakes the window when the puzzle is ready.
        view.spinner->GetNode().rotation += 240.f * engine::Time::DeltaTime();
        engine::UiRuntime::RequestRedraw();
        engine::FrameLoop::WakeIn(1.0 / 30);
        return;
    }
    auto puzzle = freeplay::ParseStoredPuzzle(*made);
    if (!puzzle.Ok()) {
        engine::Log::Error("a made puzzle is unreadable (" + puzzle.Reason() + "): another is asked for");
        Hooks().orderFreePuzzle(band);
        return;
    }
    waitingForPuzzle = false;
    view.makingNode->SetActive(false);
    if (engine::PrefStore::HasInstance()) engine::PrefStore::Instance().SetString(board::FreePuzzleKey(band), *made);
    board = board::Board(puzzle.Value());
    StartBoard();
}

void Ingame::CellPressEvent(int cellNum) {
    // The test comes before the sound, so a tap on a solved board is silent as well as without
    // effect.
    if (board.IsClear()) return;
    Hooks().playSfx("CellClick");
    ApplyMove(board.TapCell(cellNum));
}

void Ingame::ApplyMove(const board::MoveResult& result) {
    // The solving move's board deletion belongs to the clear's batch.
    std::optional<engine::PrefBatch> batch;
    // The batch lives until the function returns, so it spans both the deletion below and
    // everything Clear stores.
    if (result.solved && engine::PrefStore::HasInstance()) batch.emplace(engine::PrefStore::Instance());
    if (BoardSaveData::Instance) {
        if (result.save == board::SaveAction::Write) BoardSaveData::Instance->SaveLocalData();
        if (result.save == board::SaveAction::Delete) BoardSaveData::Instance->DeleteLocalData();
    }
    LineClearEffectEvent(result);
    // The redraw precedes Clear, so the last digit is already on the board when the closing wave
    // starts.
    Repaint();
    if (result.solved) Clear();
}

void Ingame::Repaint() {
    const ColorSet& colors = IngameManager::CurrentColorSet();
    const auto looks = board.DigitLooks(IsMistakesShown());
    const int highlight = NoteHighlightDigit();
    const engine::Color noteHighlight = ChromeOf(IngameManager::CurrentTheme()).noteColor;
    for (int i = 0; i < 81; ++i)
        ingameCells[i].Paint(board.CellAt(i), board.Background(i), looks[i], colors, highlight, noteHighlight);
    if (NumberButtonManager::Instance) NumberButtonManager::Instance->Refresh();
    if (IngameButton::Instance) IngameButton::Instance->IngameButtonUpdate();
}

int Ingame::NoteHighlightDigit() const {
    // A held number wins over the selection: holding 5 with a 7 selected highlights the 5 notes,
    // and releasing it highlights the 7 notes.
    if (auto held = board.Pad().HeldDigit()) return *held;
    if (auto selected = board.SelectedCell()) return board.CellAt(*selected).textValue;
    return 0;
}

void Ingame::ChangeColor() {
    const ColorSet& colors = IngameManager::CurrentColorSet();
    for (auto& cell : ingameCells)
        cell.ChangeNoteColor(colors);
}

void Ingame::LineClearEffectEvent(const board::MoveResult& result) {
    // The delay follows a cell's place in its unit, not its place on the board. When one move
    // completes a row and a column, the cell they share gets a flash call from each.
    for (const board::Unit& unit : result.completedUnits) {
        const auto& cells = board::UnitCells(unit);
        for (int k = 0; k < 9; ++k)
            ingameCells[cells[k]].FlashEffect(board::LineFlashDelay(k));
    }
}

void Ingame::Clear() {
    // The model reports a solve once; this guard keeps the sequence to one run per scene all the same.
    if (clearStarted) return;
    // A full grid typed as the givens of an own puzzle is no solve: it waits for Play or Paste.
    if (ownEntry) return;
    clearStarted = true;
    clearBlockObject->SetActive(true);
    {
        // The board's deletion and the new progress are stored together: a kill keeps the board or the clear.
        std::optional<engine::PrefBatch> batch;
        if (engine::PrefStore::HasInstance()) batch.emplace(engine::PrefStore::Instance());
        Hooks().hideOption();
        if (ColorManager::Instance) ColorManager::Instance->HideColorUI();
        if (BoardSaveData::Instance) BoardSaveData::Instance->DeleteLocalData();
        // A free-play board counts in its band's statistics only: no story progress, no achievement.
        if (!IsFreePlay()) Hooks().clearStage();
        if (!restoring && StageTimer::Instance)
            RecordClearAt(BoardStatsKey(), StageTimer::Instance->Clock().Milliseconds(), board.HasHintedCell());
    }
    StartRoutine(ClearEvent());
}

// The overlay fade and the 81 flashes run side by side. Only the wait holds the routine, so the
// panel's time depends on that delay and not on the end of the flashes.
engine::Routine Ingame::ClearEvent() {
    engine::Tweens::Fade(*ClearBoardEffectImage, 1, board::kClearOverlayFadeSeconds);
    for (int i = 0; i < 81; ++i)
        ingameCells[i].FlashEffect(board::ClearWaveDelay(i));
    co_await engine::Wait(board::kClearPanelDelaySeconds);
    // The manager is looked up after the wait, not before it, since it may have gone in the
    // meantime.
    if (IngameManager::Instance) IngameManager::Instance->ShowClear();
}

} // namespace ingame
