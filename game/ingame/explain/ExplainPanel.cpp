// The Explain panel's actions: finding the step, the two stages, spending a hint, applying, closing.
#include "game/ingame/explain/ExplainPanel.h"

#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/explain/BoardReading.h"
#include "game/ingame/explain/ExplanationText.h"
#include "game/ingame/explain/MarkColors.h"

#include <utility>
#include <vector>

namespace ingame::explain {

using logic::ExplanationKind;

namespace {

// Runs the panel as a small state machine over `open` and `revealed`. Opening computes a walk of
// steps and snapshots the cells; Show pays a hint and sets `revealed`; Apply makes the move and
// either advances the walk or closes. Paint redraws texts, buttons and marks from that state, so
// it must follow each change to it while the panel is open. Update compares the board with the
// snapshot and closes the panel once they differ.
constexpr engine::Color kClear = engine::Color{1, 1, 1, 0};

// The texts in the player's language; an identifier stands in for a missing row.
std::string Lookup(std::string_view id) { return LocalText(id, id); }

// Kinds that Show reveals and Apply carries out.
bool Actionable(ExplanationKind kind) {
    // For other kinds Show returns before touching the hints, and Paint hides its button and cost
    // line.
    return kind == ExplanationKind::Step || kind == ExplanationKind::Mistake || kind == ExplanationKind::WrongNotes ||
           kind == ExplanationKind::FillNotes;
}

} // namespace

void ExplainPanel::Awake() {
    Instance = this;
    view.explainControl.button->onClick = [this] { ExplainEvent(); };
    view.explain.show.button->onClick = [this] { ShowEvent(); };
    view.explain.apply.button->onClick = [this] { ApplyEvent(); };
    view.explain.learn.button->onClick = [this] {
        // The page of the step shown, or of the walk's first technique.
        logic::Technique technique = explanation.technique;
        // A walk can open on an entry that is no Step, such as filling in notes; the first Step
        // after it then supplies the page. If there is none, the explanation's own technique
        // stays.
        if (explanation.kind != ExplanationKind::Step) {
            for (const logic::Explanation& step : walk) {
                if (step.kind == ExplanationKind::Step) {
                    technique = step.technique;
                    break;
                }
            }
        }
        Hooks().playButtonSound();
        Hooks().showLearn(static_cast<int>(technique));
    };
    view.explain.close.button->onClick = [this] {
        Hooks().playButtonSound();
        Close();
    };
}

ExplainPanel::~ExplainPanel() {
    if (Instance == this) Instance = nullptr;
}

void ExplainPanel::Update() {
    if (!open || !Ingame::Instance) return;
    // Compares against the snapshot, not the last frame. ApplyEvent's own moves survive this check
    // because ShowWalkStep takes a new snapshot.
    if (!SameCells(Ingame::Instance->board.Cells(), openedOn) || Ingame::Instance->board.IsClear()) Close();
}

void ExplainPanel::ExplainEvent() {
    if (!Ingame::Instance) return;
    const board::Board& board = Ingame::Instance->board;
    if (open) {
        Hooks().playIngameButtonSound();
        Close();
        return;
    }
    if (!board.IsLoaded() || board.IsClear()) return;
    Hooks().playIngameButtonSound();
    walk = logic::ExplainWalk(PlayerBoardOf(board));
    walkIndex = 0;
    // Relies on ExplainWalk returning at least one entry, even when there is nothing to walk
    // through.
    explanation = walk.front();
    openedOn = board.Cells().Cells();
    open = true;
    revealed = false;
    ExplainView& panel = view.explain;
    panel.panel->SetActive(true);
    panel.group->alpha = 1;
    panel.group->interactable = true;
    panel.group->blocksRaycasts = true;
    Paint();
}

void ExplainPanel::ShowEvent() {
    if (!open || revealed) return;
    if (!Actionable(explanation.kind)) return;
    const int hints = Hooks().hintCount();
    if (hints <= 0) {
        // A rewarded video only refills the count to 3; it reveals nothing. The repaint turns the
        // label from Video back to Show, and the player presses again. The panel may have closed
        // by the time the answer arrives, hence the check on `open`.
        Hooks().showReward([this](bool rewarded) {
            if (!rewarded) return;
            Hooks().setHintCount(3);
            if (open) Paint();
        });
        return;
    }
    Hooks().playSfx("HintClick");
    Hooks().setHintCount(hints - 1);
    Hooks().saveRecords(false);
    revealed = true;
    Paint();
}

void ExplainPanel::ApplyEvent() {
    if (!open || !revealed || !Ingame::Instance) return;
    board::Board& board = Ingame::Instance->board;
    board::MoveResult result;
    auto pairs = [](const std::vector<logic::CellDigit>& list) {
        std::vector<std::pair<int, int>> out;
        for (const logic::CellDigit& note : list)
            out.emplace_back(note.cell, note.digit);
        return out;
    };
    if (explanation.kind == ExplanationKind::Mistake) {
        // For a mistake the placement names the cell to empty; its digit is not used.
        result = board.TakeOutDigit(explanation.placements.at(0).cell);
    } else if (explanation.kind == ExplanationKind::WrongNotes || explanation.kind == ExplanationKind::FillNotes) {
        result = board.MendNotes(pairs(explanation.removals), pairs(explanation.additions));
    } else if (!explanation.placements.empty()) {
        // Only the first placement is entered, and a step that has one leaves its removals
        // unapplied here.
        result = board.EnterDigit(explanation.placements[0].cell, explanation.placements[0].digit);
    } else {
        std::vector<std::pair<int, int>> notes;
        for (const logic::CellDigit& removal : explanation.removals)
            notes.emplace_back(removal.cell, removal.digit);
        result = board.HideNotes(notes);
    }
    // Decided before the move is passed on. With 3 steps, index 1 goes on (2 < 3) and index 2
    // closes (3 < 3 fails). A move that did not act closes the panel too, with no sound and no
    // ApplyMove.
    const bool more = result.acted && walkIndex + 1 < walk.size();
    if (!more) Close();
    if (!result.acted) return;
    Hooks().playSfx("CellClick");
    Ingame::Instance->ApplyMove(result);
    // A walk-through goes on with its next step, already revealed (one hint shows the whole walk).
    if (more && Ingame::Instance && !Ingame::Instance->board.IsClear()) {
        // Reached only if the scene still exists after ApplyMove and the board is not solved; a
        // board solved midway closes the panel instead.
        ShowWalkStep(walkIndex + 1);
    } else if (more) {
        Close();
    }
}

void ExplainPanel::ShowWalkStep(std::size_t index) {
    // `revealed` stays true, so Paint shows the reasoning at once and no further hint is spent.
    // The snapshot must be retaken after the move, or the next Update would close the panel.
    walkIndex = index;
    explanation = walk[index];
    openedOn = Ingame::Instance->board.Cells().Cells();
    Paint();
}

void ExplainPanel::Close() {
    // Makes repeated calls harmless. The walk and explanation are kept, so Current still returns
    // the last step after closing.
    if (!open) return;
    open = false;
    revealed = false;
    ExplainView& panel = view.explain;
    panel.group->alpha = 0;
    panel.group->interactable = false;
    panel.group->blocksRaycasts = false;
    panel.panel->SetActive(false);
    ClearMarks();
}

void ExplainPanel::Paint() {
    ExplainView& panel = view.explain;
    const ExplanationTexts texts = DescribeExplanation(explanation, Lookup);
    panel.title->SetText(texts.title);
    panel.text->SetText(revealed ? texts.reveal : texts.look);
    const bool canShow = Actionable(explanation.kind);
    panel.show.node->SetActive(canShow && !revealed);
    panel.costNode->SetActive(canShow && !revealed);
    panel.show.label->SetText(Hooks().hintCount() > 0 ? LocalText("ExplainShowButton", "Show")
                                                      : LocalText("ExplainShowVideo", "Video"));
    panel.apply.node->SetActive(revealed);
    // A walk that begins by filling in notes counts as having a technique when more entries
    // follow, matching the search in the Learn button's handler.
    const bool hasTechnique = explanation.kind == ExplanationKind::Step ||
                              (explanation.kind == ExplanationKind::FillNotes && walk.size() > 1);
    panel.learn.node->SetActive(revealed && hasTechnique);
    // Every technique the panel reveals is one the player has met.
    if (revealed && explanation.kind == ExplanationKind::Step)
        Hooks().meetTechnique(static_cast<int>(explanation.technique));
    PaintMarks();
}

void ExplainPanel::ClearMarks() {
    for (engine::Image* mark : view.explain.marks)
        mark->color = kClear;
    for (engine::Node* strike : view.explain.strikes)
        strike->SetActive(false);
}

void ExplainPanel::PaintMarks() {
    // Colours are assigned, not blended, so the order below is the priority: units, pattern, other
    // pattern, placements, additions, removals. A cell in several lists keeps the last tint.
    ClearMarks();
    auto& marks = view.explain.marks;
    const std::vector<int>& units = revealed ? explanation.units : explanation.lookUnits;
    for (int unit : units) {
        for (int cell : logic::Units()[unit])
            marks[cell]->color = kLookTint;
    }
    if (!revealed) return;
    for (int cell : explanation.cells)
        marks[cell]->color = kPatternTint;
    for (int cell : explanation.otherCells)
        marks[cell]->color = kOtherPatternTint;
    const bool mistake = explanation.kind == ExplanationKind::Mistake;
    for (const logic::CellDigit& placement : explanation.placements)
        marks[placement.cell]->color = mistake ? kRemoveTint : kPlaceTint;
    for (const logic::CellDigit& addition : explanation.additions)
        marks[addition.cell]->color = kPlaceTint;
    // A removal: its cell in the removal tint and the note itself struck through.
    std::size_t used = 0;
    const float third = view.explain.cellSize / 3;
    for (const logic::CellDigit& removal : explanation.removals) {
        marks[removal.cell]->color = kRemoveTint;
        // Once the strike nodes run out, further removals still tint their cells but get no line.
        if (used == view.explain.strikes.size() || !view.explain.cellCentre) continue;
        const engine::Vec2 centre = view.explain.cellCentre(removal.cell);
        // Notes sit in a 3 by 3 grid inside the cell. Digit 6 gives k = 5: column 5 % 3 = 2, row 5
        // / 3 = 1. With a cell size of 90 the line starts 18 right of the centre, is 24 long, and
        // its top lies 2.5 above the centre, half its thickness of 5.
        const int k = removal.digit - 1;
        engine::Node& strike = *view.explain.strikes[used++];
        strike.rect.TopLeft({centre.x - view.explain.cellSize / 2 + float(k % 3) * third + third * 0.1f,
                             centre.y - view.explain.cellSize / 2 + float(k / 3) * third + third / 2 - 2.5f},
                            {third * 0.8f, 5});
        strike.SetActive(true);
    }
}

} // namespace ingame::explain
