// The free-play chooser's layout and behaviour.
#include "game/screens/freeplay/FreePlayChooser.h"

#include "engine/anim/Tweens.h"
#include "engine/core/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "game/board/BoardString.h"
#include "game/freeplay/FreeBands.h"
#include "game/screens/boot/GameManager.h"
#include "game/screens/boot/SceneLoadingManager.h"
#include "game/screens/boot/UiBuild.h"
#include "game/screens/main/ScreenHooks.h"
#include "game/screens/main/ScreenStyle.h"

#include <string>

namespace screens {

namespace {
namespace st = style;
// These three tables are indexed by band in loops up to freeplay::kBandCount, as are the view's
// arrays, so a new band needs an entry in each. The names here become node names under the card,
// while kBandTexts holds the keys that Open looks up.
constexpr const char* kBandNames[5] = {"Easy", "Normal", "Hard", "Expert", "Own"};
constexpr const char* kBandTexts[5] = {"LevelEasy", "LevelNormal", "LevelHard", "FreePlayExpert", "FreePlayOwn"};
constexpr const char* kBandEmblems[5] = {"art/ui/level-easy", "art/ui/level-normal", "art/ui/level-hard",
                                         "art/ui/level-hard", "art/ui/icon-freeplay"};
} // namespace

// The header button is optional: without a "Header" child it stays null, which Awake checks for.
// The other pointers in the view are always filled, and the rest of the class uses them unchecked.
FreePlayView BuildFreePlayChooser(engine::Node& canvasRoot) {
    FreePlayView view;
    if (engine::Node* header = canvasRoot.Child("Header"))
        view.headerButton = &st::IconButton(*header, "FreePlay", "art/ui/icon-freeplay", {-215, 0}, 96);

    auto& panel = ui::Stretch(canvasRoot.AddChild("FreePlay"));
    panel.SetActive(false);
    view.panel = &panel;
    view.group = &panel.Add<engine::CanvasGroup>();
    view.group->alpha = 0;
    view.group->interactable = false;
    view.group->blocksRaycasts = false;
    view.dimButton = &st::Dim(panel, "Dim");

    // The card is as tall as the bands offered.
    int rows = 0;
    // Counted before any row is built, because the card's height fixes where its top edge lies and
    // the rows are placed from there. Four offered bands give 240 + 4 * 185 + 60 = 1040.
    for (int band = 0; band < freeplay::kBandCount; ++band)
        rows += freeplay::IsBandOffered(band) ? 1 : 0;
    constexpr float rowPitch = 185, top = 240;
    const float height = top + rowPitch * float(rows) + 60;
    auto& card = ui::Place(panel.AddChild("Card"), {0, 0}, {900, height});
    card.Add<engine::Image>("art/ui/panel").slice = 160;
    view.card = &card;
    view.title = &st::Label(card, "Title", "", {0, -height / 2 + 120}, {640, 110}, st::titleSize, st::goldLight);
    view.title->bold = true;
    view.closeButton = &st::IconButton(card, "Close", "art/ui/icon-close", {360, -height / 2 + 120}, 88);
    int row = 0;
    for (int band = 0; band < freeplay::kBandCount; ++band) {
        // Positions run from the card's centre with y growing downwards. In a card 1040 high the
        // first row's centre is at -520 + 240 + 92.5 = -187.5 and the second's at -2.5. A band
        // that is not offered still gets its nodes, so that Awake and Open can go through all
        // bands; it does not advance `row`, so it leaves no gap.
        auto& node = ui::Place(card.AddChild(kBandNames[band]),
                               {0, -height / 2 + top + rowPitch / 2 + rowPitch * float(row)}, {700, 160});
        node.Add<engine::Image>("art/ui/button-blue");
        view.bandButtons[size_t(band)] = &node.Add<engine::Button>();
        st::Picture(node, "Emblem", kBandEmblems[band], {-260, -4}, {104, 104});
        auto& text = st::Label(node, "Label", "", {40, -22}, {440, 80}, st::labelSize + 4, st::cream);
        text.bold = true;
        view.bandTexts[size_t(band)] = &text;
        auto& progress = st::Label(node, "InProgress", "", {40, 40}, {440, 50}, 30, st::gold);
        view.progressTexts[size_t(band)] = &progress;
        // Only what can be played is offered.
        if (freeplay::IsBandOffered(band))
            ++row;
        else
            node.SetActive(false);
    }
    auto& focus = panel.Add<engine::FocusPanel>(); // enters on the first band
    focus.mainAction = &view.bandButtons[0]->GetNode();
    return view;
}

void FreePlayChooser::Awake() {
    Instance = this;
    if (view.headerButton) view.headerButton->onClick = [this] { Open(); };
    view.closeButton->onClick = [this] { Close(); };
    view.dimButton->onClick = [this] { Close(); };
    for (int band = 0; band < freeplay::kBandCount; ++band)
        view.bandButtons[size_t(band)]->onClick = [this, band] { Choose(band); };
}

void FreePlayChooser::OnDestroy() {
    // Clears the pointer only if it is still this chooser's, so that destroying an older one
    // leaves a newer one registered.
    if (Instance == this) Instance = nullptr;
}

void FreePlayChooser::Update() {
    if (!open || !engine::Input::GetButtonDown("Cancel")) return;
    // Consumed so that the same press does not also reach whatever reads the back key after this
    // chooser.
    engine::Input::ConsumeButton("Cancel");
    Close();
}

void FreePlayChooser::Open() {
    ScreenHooks::Get().playButtonSound();
    // Texts are looked up on every opening rather than when the nodes are built, so they follow
    // the current language, and the "in progress" marks follow the boards saved by then.
    view.title->SetText(st::Localized("FreePlayTitle"));
    const bool stored = engine::PrefStore::HasInstance();
    for (int band = 0; band < freeplay::kBandCount; ++band) {
        view.bandTexts[size_t(band)]->SetText(st::Localized(kBandTexts[band]));
        const bool waiting = stored && engine::PrefStore::Instance().HasKey(board::FreeSaveKey(band));
        view.progressTexts[size_t(band)]->SetText(waiting ? st::Localized("FreePlayInProgress") : "");
    }
    open = true;
    view.panel->SetActive(true);
    // A fade-out from Close may still be running, and it ends by deactivating the panel. Reopening
    // within its 0.2 seconds has to stop it first, or the panel would disappear again.
    engine::Tweens::Kill(view.group);
    engine::Tweens::Fade(*view.group, 1, 0.2f);
    view.group->interactable = true;
    view.group->blocksRaycasts = true;
}

void FreePlayChooser::Close() {
    // The state and the input flags change at once, so during the fade-out Update already leaves
    // the back key alone and the card takes no more presses. The panel itself stays active until
    // the fade completes, since deactivating it here would cut the fade off.
    open = false;
    view.group->interactable = false;
    view.group->blocksRaycasts = false;
    engine::Tweens::Kill(view.group);
    engine::Tweens::Fade(*view.group, 0, 0.2f).OnComplete([panel = view.panel] { panel->SetActive(false); });
}

void FreePlayChooser::Choose(int band) {
    // Rows of bands not offered are inactive, but Choose is public and can be called without a
    // button.
    if (!freeplay::IsBandOffered(band)) return;
    ScreenHooks::Get().playButtonSound();
    // The band is stored before the scene change is requested, so that it is in place by the time
    // the board's scene loads.
    if (GameManager::Instance) GameManager::Instance->freePlayBand = band;
    Marlowen::SceneLoadingManager::LoadScene("04.Ingame");
}

} // namespace screens
