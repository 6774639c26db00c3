// The play controls: their actions on the board model, their dimmed looks, the hint badge and effect.
#include "game/ingame/IngameButton.h"
#include "game/ingame/PlaySource.h"

#include "engine/anim/Tweens.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameLayout.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/NumberButtonManager.h"
#include "game/ingame/StatsRecord.h"

namespace ingame {

namespace {
// Turns presses on the play controls into actions on the board model and keeps the controls' looks
// in step with it. The undo, redo, fill-notes, erase and note-delete handlers share one path: ask
// the model whether the action would do anything, leave silently if not, play the click, act, and
// hand the MoveResult to Ingame::ApplyMove. Its repaint calls IngameButtonUpdate, so the dimming
// follows at once. Two endless routines also poll the hint stock and the looks, to catch changes
// that do not pass through a move.
constexpr float kActive = 1.f;
constexpr float kDimmed = 0.25f;
} // namespace

void IngameButton::Awake() {
    Instance = this;
    undoButton->onClick = [this] { undoButtonEvent(); };
    view.redo.button->onClick = [this] { RedoButtonEvent(); };
    view.fillNotes.button->onClick = [this] { FillNotesEvent(); };
    deleteButton->onClick = [this] { DeleteButtonEvent(); };
    playChangeButton->onClick = [this] { PlayChangeEvent(); };
    noteDeleteButton->onClick = [this] { NoteDeleteEvent(); };
    hintButton->onClick = [this] { HintButton(); };
    view.noHintsCloseButton->onClick = [this] {
        Hooks().playButtonSound();
        ShowNoHints(false);
    };
    view.noHintsAllowButton->onClick = [this] {
        Hooks().playButtonSound();
        ShowNoHints(false);
        Hooks().changeAdsAnswer({});
    };
}

void IngameButton::Start() {
    SetModeLook();
    SetDimmed(view.erase, false);
    RefreshHintBadge();
    IngameButtonUpdate();
}

void IngameButton::Update() {
    // Each frame rather than on timers: a frame runs whenever something may have changed (input, a worker's
    // result, a timed sequence), and an idle board then sleeps instead of waking five times a second to look.
    RefreshHintBadge();
    IngameButtonUpdate();
}

IngameButton::~IngameButton() {
    if (Instance == this) Instance = nullptr;
}

void IngameButton::SetDimmed(ControlView& control, bool active) {
    const float alpha = active ? kActive : kDimmed;
    control.picture->SetAlpha(alpha);
    control.label->SetAlpha(alpha);
    if (control.button) control.button->dimmed = !active; // the keyboard's focus passes a dimmed control by
}

void IngameButton::IngameButtonUpdate() {
    if (!Ingame::Instance) return;
    const auto& board = Ingame::Instance->board;
    SetDimmed(view.erase, board.CanErase());
    // The hint button is full whenever a press would do something: reveal a cell, or offer the video.
    // Only the icon and the label dim: the badge keeps its full colours, so that its count reads in every theme.
    hintCG->alpha = kActive;
    SetDimmed(view.hint, board.DecideHintPress(Hooks().hintCount()) != board::HintPress::Ignore);
    SetDimmed(view.undo, board.CanUndo());
    SetDimmed(view.redo, board.CanRedo());
    SetDimmed(view.fillNotes, board.CanFillNotes());
    SetDimmed(view.deleteNotes, board.CanDeleteAllNotes());
    // The mode always switches during play; once the board is solved nothing takes input any more.
    SetDimmed(view.mode, !board.IsClear());
    SetDimmed(view.explainControl, board.IsLoaded() && !board.IsClear());
}

bool IngameButton::IsHaveNoteValue() const {
    return Ingame::Instance && Ingame::Instance->board.Cells().IsHaveNoteValue();
}

void IngameButton::undoButtonEvent() {
    // The model is asked before the sound is played, so a press on a dimmed control makes no click
    // and produces no move to apply.
    if (!Ingame::Instance || !Ingame::Instance->board.CanUndo()) return;
    Hooks().playIngameButtonSound();
    Ingame::Instance->ApplyMove(Ingame::Instance->board.Undo());
}

void IngameButton::RedoButtonEvent() {
    if (!Ingame::Instance || !Ingame::Instance->board.CanRedo()) return;
    Hooks().playIngameButtonSound();
    Ingame::Instance->ApplyMove(Ingame::Instance->board.Redo());
}

void IngameButton::FillNotesEvent() {
    if (!Ingame::Instance || !Ingame::Instance->board.CanFillNotes()) return;
    Hooks().playIngameButtonSound();
    Ingame::Instance->ApplyMove(Ingame::Instance->board.FillNotes());
}

void IngameButton::DeleteButtonEvent() {
    if (!Ingame::Instance || !Ingame::Instance->board.CanErase()) return;
    Hooks().playIngameButtonSound();
    Ingame::Instance->ApplyMove(Ingame::Instance->board.Erase());
}

void IngameButton::PlayChangeEvent() {
    // Switching the mode needs only an unsolved board. It makes no move, so nothing goes through
    // ApplyMove and the look is refreshed directly.
    if (!Ingame::Instance || Ingame::Instance->isClear()) return;
    Hooks().playIngameButtonSound();
    // The mode is held by the number buttons, so it has to change before SetModeLook reads it.
    if (NumberButtonManager::Instance) NumberButtonManager::Instance->ChangeMode();
    SetModeLook();
}

void IngameButton::NoteDeleteEvent() {
    if (!Ingame::Instance || !Ingame::Instance->board.CanDeleteAllNotes()) return;
    Hooks().playIngameButtonSound();
    Ingame::Instance->ApplyMove(Ingame::Instance->board.DeleteAllNotes());
}

void IngameButton::HintButton() {
    if (!Ingame::Instance) return;
    auto& board = Ingame::Instance->board;
    switch (board.DecideHintPress(Hooks().hintCount())) {
    case board::HintPress::Ignore:
        return;
    case board::HintPress::OfferVideo:
        // With ads declined no video can come: say so, and offer to change the answer.
        if (Hooks().adsDeclined()) {
            Hooks().playButtonSound();
            ShowNoHints(true);
            return;
        }
        Hooks().showReward([](bool rewarded) {
            if (rewarded) Hooks().setHintCount(3);
        });
        return;
    case board::HintPress::Reveal:
        break;
    }
    Hooks().playSfx("HintClick");
    HintEffect();
    const board::MoveResult result = board.Hint();
    if (result.hintSpent) {
        Hooks().setHintCount(Hooks().hintCount() - 1);
        RecordHintAt(BoardStatsKey());
    }
    Ingame::Instance->ApplyMove(result);
    Hooks().saveRecords(false);
}

void IngameButton::ShowNoHints(bool shown) { view.noHintsPanel->SetActive(shown); }

void IngameButton::HintEffect() {
    if (!Ingame::Instance) return;
    auto selected = Ingame::Instance->board.SelectedCell();
    // Without a selected cell there is no position for the effect, so nothing is played.
    if (!selected) return;
    engine::Node& effect = *hintEffectObject;
    engine::Image& image = *view.hintEffectImage;
    effect.rect.position = layout::CellCentre(*selected);
    // A second hint soon after the first restarts the effect from its opening pose, as the earlier
    // motion is dropped here.
    engine::Tweens::Kill(&effect);
    engine::Tweens::Scale(effect, 1.5f, 0);
    // The zero-length tweens set the opening pose, 1.5 times the size and turned by 45 degrees; on
    // completion the node settles to size 1 and no turn in half a second.
    engine::Tweens::Rotate(effect, 45, 0).OnComplete([&effect] {
        engine::Tweens::Rotate(effect, 0, 0.5f);
        engine::Tweens::Scale(effect, 1.f, 0.5f);
    });
    // The fade runs on the image and not on the node, so it needs its own kill. The picture shows
    // at once, holds for 0.3 s and is gone after about 0.8 s, a little after the motion ends.
    engine::Tweens::Kill(&image);
    engine::Tweens::Fade(image, 1, 0).OnComplete([&image] { engine::Tweens::Fade(image, 0, 0.5f).SetDelay(0.3f); });
}

void IngameButton::RefreshHintBadge() {
    const int count = Hooks().hintCount();
    // An empty optional never equals a count, so the first call draws the badge even when the
    // stock is 0.
    if (count == shownHintCount) return;
    shownHintCount = count;
    hintCountImage->SetActive(count != 0);
    hintShowImage->SetActive(count == 0);
    if (count != 0) hintCountText->SetText(std::to_string(count));
    view.hint.label->SetText(count != 0 ? LocalText("IngameHint", "Hint") : LocalText("IngameHintVideo", "Video"));
}

void IngameButton::SetInk(engine::Color ink) {
    for (ControlView* control : {&view.undo, &view.redo, &view.erase, &view.mode, &view.fillNotes, &view.deleteNotes,
                                 &view.explainControl, &view.hint}) {
        control->picture->color = ink.WithAlpha(control->picture->color.a);
        control->label->color = ink.WithAlpha(control->label->color.a);
    }
    // Free play's new-puzzle control and the own puzzle's paste and play always act.
    for (ControlView* control : {&view.newPuzzle, &view.paste, &view.usePuzzle})
        if (control->picture) {
            control->picture->color = ink;
            control->label->color = ink;
        }
}

void IngameButton::SetModeLook() {
    // With no number buttons registered, the look falls back to play mode.
    const bool play = !NumberButtonManager::Instance || NumberButtonManager::Instance->isPlayMode();
    playChangeButtonIamge->sprite = play ? isPlaySprite : isNoteSprite;
    view.mode.label->SetText(play ? LocalText("IngamePlayMode", "Notes off") : LocalText("IngameNoteMode", "Notes on"));
}

} // namespace ingame
