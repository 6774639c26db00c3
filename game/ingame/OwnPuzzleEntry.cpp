// The own-puzzle entry's controls, keys and messages.
#include "game/ingame/OwnPuzzleEntry.h"

#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "game/board/BoardString.h"
#include "game/freeplay/FreeBands.h"
#include "game/freeplay/StoredPuzzle.h"
#include "game/ingame/Ingame.h"
#include "game/ingame/IngameHooks.h"
#include "game/ingame/IngameKeyboard.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/StageTimer.h"

#include <string>

namespace ingame {

// Takes a puzzle from the clipboard or from the typed cells; both ways meet in Accept, which
// checks it, stores it and loads the scene again. A refusal goes through Say, which shows a
// message that Update hides at the next digit key or pointer press.
void OwnPuzzleEntry::Awake() {
    view.paste.button->onClick = [this] { Paste(); };
    view.usePuzzle.button->onClick = [this] { UseTyped(); };
}

void OwnPuzzleEntry::Start() { Say("OwnEntryHint"); }

void OwnPuzzleEntry::Update() {
    // The message steps aside as soon as the player goes on typing or pressing.
    bool typing = engine::Input::GetPointerDown();
    // Counting through the keys relies on Digit1 to Digit9 having consecutive values.
    for (int key = int(engine::Key::Digit1); key <= int(engine::Key::Digit9); ++key)
        typing = typing || engine::Input::GetKeyDown(engine::Key(key));
    if (typing) view.ownMessage->GetNode().Parent()->SetActive(false);
    // Comes after the hiding above, so the message of a refused paste stays up in the frame that
    // caused it.
    if (engine::Input::GetKeyDownWithCtrl(engine::Key::V) && IngameKeyboard::IsReachable(*view.paste.node)) Paste();
}

void OwnPuzzleEntry::Say(std::string_view textId) {
    // The text is set before its parent, the message box, is shown, so an old message does not
    // appear. An id without a text leaves the box empty.
    view.ownMessage->SetText(LocalText(textId, ""));
    view.ownMessage->GetNode().Parent()->SetActive(true);
}

void OwnPuzzleEntry::Paste() {
    Hooks().playButtonSound();
    // Whatever the clipboard holds is read strictly; nothing on the board changes unless it is a sound puzzle.
    auto givens = freeplay::ParsePastedPuzzle(engine::Clipboard::Get());
    if (!givens) return Say(freeplay::OwnProblemTextId(freeplay::OwnProblem::NotAPuzzle));
    Accept(*givens);
}

void OwnPuzzleEntry::UseTyped() {
    Hooks().playButtonSound();
    if (!Ingame::Instance) return;
    logic::Values givens{};
    for (int i = 0; i < 81; ++i)
        givens[size_t(i)] = Ingame::Instance->board.CellAt(i).textValue;
    Accept(givens);
}

void OwnPuzzleEntry::Accept(const logic::Values& givens) {
    freeplay::OwnPuzzle puzzle;
    // The check also fills `puzzle`, whose givens and solution are stored below. A refusal returns
    // before anything is written, so an earlier stored state stays as it was.
    const freeplay::OwnProblem problem = freeplay::CheckOwnPuzzle(givens, puzzle);
    if (problem != freeplay::OwnProblem::None) return Say(freeplay::OwnProblemTextId(problem));
    if (StageTimer::Instance) StageTimer::Instance->Forget();
    if (engine::PrefStore::HasInstance()) {
        auto& store = engine::PrefStore::Instance();
        // The batch ends with this block, before the scene is loaded and reads the store again.
        engine::PrefBatch batch(store);
        // The typed digits become the givens: the board starts afresh over them.
        store.DeleteKey(board::FreeSaveKey(freeplay::kOwnBand));
        store.DeleteKey(board::FreeTimeKey(freeplay::kOwnBand));
        store.SetString(board::FreePuzzleKey(freeplay::kOwnBand),
                        freeplay::StoredPuzzleText(puzzle.givens, puzzle.solution));
    }
    engine::Log::Info("own puzzle taken: " + freeplay::PuzzleLine(puzzle.givens));
    Hooks().loadScene("04.Ingame");
}

} // namespace ingame
