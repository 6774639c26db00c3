// The play controls under the board: undo, redo, erase, play/note mode, fill notes, delete all notes and hint.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ingame/IngameView.h"

#include <optional>
#include <string>

namespace ingame {

/// The controls, one per in-game scene. A control whose action would do nothing is drawn at alpha 0.25 and
/// ignores presses silently.
class IngameButton : public engine::Behaviour {
public:
    /// The scene's controls while the scene lives.
    static inline IngameButton* Instance = nullptr;

    explicit IngameButton(IngameView& view)
        : undoButton(view.undo.button), deleteButton(view.erase.button), playChangeButton(view.mode.button),
          noteDeleteButton(view.deleteNotes.button), hintButton(view.hint.button), undoButtonIamge(view.undo.picture),
          deleteButtonIamge(view.erase.picture), playChangeButtonIamge(view.mode.picture),
          noteDeleteButtonIamge(view.deleteNotes.picture), hintButtonIamge(view.hint.picture),
          hintCountImage(view.hintCountImage), hintCountText(view.hintCountText), hintShowImage(view.hintShowImage),
          hintCG(view.hintCG), hintEffectObject(view.hintEffectObject), view(view) {}

    /// The five buttons and their pictures, as the layout made them.
    engine::Button* undoButton;
    engine::Button* deleteButton;
    engine::Button* playChangeButton;
    engine::Button* noteDeleteButton;
    engine::Button* hintButton;
    engine::Image* undoButtonIamge;
    engine::Image* deleteButtonIamge;
    engine::Image* playChangeButtonIamge;
    engine::Image* noteDeleteButtonIamge;
    engine::Image* hintButtonIamge;
    /// The hint badges, the hint button's group and the hint effect.
    engine::Node* hintCountImage;
    engine::Text* hintCountText;
    engine::Node* hintShowImage;
    engine::CanvasGroup* hintCG;
    engine::Node* hintEffectObject;

    /// Pictures of the mode button in play mode and in note mode.
    std::string isPlaySprite = "art/ui/icon-notes-off.svg";
    std::string isNoteSprite = "art/ui/icon-notes-on.svg";

    void Awake() override;
    void Start() override;
    void Update() override;
    ~IngameButton() override;

    /// Refreshes the look of the undo, redo, erase, fill-notes, note-delete and hint buttons from the board.
    void IngameButtonUpdate();
    /// True when any cell shows a note.
    bool IsHaveNoteValue() const;
    /// Press handlers.
    void undoButtonEvent();
    void RedoButtonEvent();
    void FillNotesEvent();
    void DeleteButtonEvent();
    void PlayChangeEvent();
    void NoteDeleteEvent();
    void HintButton();
    /// Shows the prompt of an empty stock with ads declined, or hides it.
    void ShowNoHints(bool shown);
    /// Plays the hint effect over the selected cell.
    void HintEffect();
    /// Shows the hint stock on the badge (or the video badge when it is empty).
    void RefreshHintBadge();
    /// Sets the tint of the control icons and labels (theme change).
    void SetInk(engine::Color ink);

private:
    void SetModeLook();
    static void SetDimmed(ControlView& control, bool active);

    IngameView& view;
    std::optional<int> shownHintCount; // none until the badge first shows a count
};

} // namespace ingame
