// The options panel's nodes: a backdrop that closes it, a white card with switch rows, restart (with its
// confirmation) and close.
#include "engine/ui/Focus.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/panels/PanelLayout.h"
#include "game/ingame/panels/PanelWidgets.h"

namespace ingame::panels {

namespace {
// The card and its rows, top to bottom.
constexpr float kCardTop = 240;
constexpr float kCardHeight = 1440;
constexpr float kRowHeight = 130;
constexpr float kRowStep = 140;
constexpr float kFirstRow = 150;
// The row at position `index` (0 the first switch).
constexpr float RowY(int index) { return kFirstRow + float(index) * kRowStep; }

// One state of a switch row: its icon and a check box, checked when on.
engine::Node& SwitchState(engine::Node& row, std::string name, std::string icon, bool on) {
    engine::Node& state = Fill(row, std::move(name));
    engine::Node& iconNode = Box(state, "Icon", 34, 25, 80, 80);
    Picture(iconNode, std::move(icon), on ? look::ink : look::softInk);
    engine::Node& box = Box(state, "Check", 596, 25, 80, 80);
    Picture(box, "art/ui/checkbox-empty.svg", on ? look::ink : look::softInk);
    if (on) Picture(Fill(box, "Mark"), "art/ui/icon-check.svg", look::ink);
    return state;
}

// A switch row: a light pill that takes the press, the label, and the on and off states.
engine::Button& SwitchRow(engine::Node& card, std::string name, float y, std::string label, std::string onIcon,
                          std::string offIcon, engine::Node*& onNode, engine::Node*& offNode) {
    engine::Node& row = Box(card, std::move(name), 50, y, 720, kRowHeight);
    row.Add<engine::Image>("art/ui/button-wide-white.svg", look::row);
    auto& button = row.Add<engine::Button>();
    engine::Node& text = Box(row, "Label", 136, 15, 444, 100);
    Label(text, std::move(label), 44, look::ink, true).hAlign = engine::HAlign::Left;
    onNode = &SwitchState(row, "On", std::move(onIcon), true);
    offNode = &SwitchState(row, "Off", std::move(offIcon), false);
    return button;
}
} // namespace

OptionPanelView BuildOptionPanel(engine::Node& canvas) {
    OptionPanelView view;
    engine::Node& panel = Fill(canvas, "OptionPanel");
    view.panel = &panel;
    view.optionCG = &panel.Add<engine::CanvasGroup>();
    view.optionCG->alpha = 0;
    view.optionCG->interactable = false;
    view.optionCG->blocksRaycasts = false;
    engine::Node& backdrop = Fill(panel, "Backdrop");
    backdrop.Add<engine::Image>("", look::backdrop);
    view.optionBlackButton = &backdrop.Add<engine::Button>();
    view.optionBlackButton->colors.pressed = engine::Color{1, 1, 1, 1};

    engine::Node& card = Top(panel, "Card", 120, kCardTop, 840, kCardHeight);
    card.scale = {0, 0};
    view.optionBoardRT = &card;
    RoundedCard(card, card.rect.size.x, card.rect.size.y);
    engine::Node& title = Box(card, "Title", 240, 30, 360, 100); // centred on the card, clear of the keys button
    Label(title, LocalText("IngameOptionTitle", "Options"), 60, look::ink, true);
    // The list of keys, at the title's right as in the tutorial.
    engine::Node& keys = Box(card, "Keys", 600, 35, 200, 90);
    view.keysButton = &KeysButton(keys, LocalText("KeysTitle", "Keys"));

    view.bgmButton = &SwitchRow(card, "BGM", RowY(0), LocalText("IngameMusic", "Music"), "art/ui/icon-music-on.svg",
                                "art/ui/icon-music-off.svg", view.bgmOnImage, view.bgmOffImage);
    panel.Add<engine::FocusPanel>().mainAction = &view.bgmButton->GetNode(); // enters on the first row
    view.sfxButton =
        &SwitchRow(card, "SFX", RowY(1), LocalText("IngameEffects", "Sound effects"), "art/ui/icon-sound-on.svg",
                   "art/ui/icon-sound-off.svg", view.sfxOnImage, view.sfxOffImage);
    view.timerButton =
        &SwitchRow(card, "Timer", RowY(2), LocalText("IngameShowTimer", "Show timer"), "art/ui/icon-timer.svg",
                   "art/ui/icon-timer.svg", view.timerOnImage, view.timerOffImage);
    view.mistakesButton =
        &SwitchRow(card, "Mistakes", RowY(3), LocalText("IngameShowMistakes", "Show mistakes"),
                   "art/ui/icon-mistakes.svg", "art/ui/icon-mistakes.svg", view.mistakesOnImage, view.mistakesOffImage);

    view.pauseOnFocusLossButton = &SwitchRow(
        card, "PauseOnFocusLoss", RowY(4), LocalText("IngamePauseOnFocusLoss", "Pause when away"),
        "art/ui/icon-pause.svg", "art/ui/icon-pause.svg", view.pauseOnFocusLossOnImage, view.pauseOnFocusLossOffImage);

    // The statistics screen: a light row with its icon.
    engine::Node& stats = Box(card, "Stats", 50, RowY(5), 720, kRowHeight);
    stats.Add<engine::Image>("art/ui/button-wide-white.svg", look::row);
    view.statsButton = &stats.Add<engine::Button>();
    Picture(Box(stats, "Icon", 39, 25, 74, 74), "art/ui/icon-stats.svg", look::ink);
    Label(Box(stats, "Text", 136, 15, 540, 100), LocalText("IngameStats", "Statistics"), 44, look::ink, true).hAlign =
        engine::HAlign::Left;

    view.adsButton = &SwitchRow(card, "Ads", RowY(6), LocalText("IngameAdsOption", "Videos for hints"),
                                "art/ui/icon-video.svg", "art/ui/icon-video.svg", view.adsOnImage, view.adsOffImage);

    engine::Node& reset = Box(card, "Reset", 50, RowY(7) + 20, 720, kRowHeight);
    reset.Add<engine::Image>("art/ui/button-wide.svg", engine::Color{});
    view.resetButton = &reset.Add<engine::Button>();
    engine::Node& resetIcon = Box(reset, "Icon", 39, 25, 74, 74);
    Picture(resetIcon, "art/ui/icon-undo.svg", look::ink);
    engine::Node& resetText = Box(reset, "Text", 136, 15, 540, 100);
    Label(resetText, LocalText("IngameRestart", "Restart stage"), 44, look::ink, true).hAlign = engine::HAlign::Left;

    engine::Node& close = Box(card, "Close", 230, kCardHeight - 150, 380, 116);
    view.optionCloseButton =
        &TextButton(close, "art/ui/button-blue.svg", LocalText("IngameClose", "Close"), look::buttonText);

    // The restart asks first: a dimmed cover over the whole panel with a small card and two answers.
    engine::Node& confirm = Fill(panel, "Confirm");
    confirm.Add<engine::Image>("", look::backdrop);
    view.confirmNode = &confirm;
    engine::Node& ask = Top(confirm, "Card", 140, 700, 800, 520);
    RoundedCard(ask, ask.rect.size.x, ask.rect.size.y);
    engine::Node& question = Box(ask, "Text", 50, 50, 700, 260);
    Label(question, LocalText("IngameRestartAsk", "Restart this stage? What you entered on this board will be lost."),
          44, look::ink, false, true);
    engine::Node& no = Box(ask, "No", 50, 350, 330, 116);
    view.confirmNoButton =
        &TextButton(no, "art/ui/button-white.svg", LocalText("IngameRestartNo", "Cancel"), look::ink);
    no.Get<engine::Image>()->color = look::row; // a light button, set apart from the white card
    engine::Node& yes = Box(ask, "Yes", 420, 350, 330, 116);
    view.confirmYesButton =
        &TextButton(yes, "art/ui/button-blue.svg", LocalText("IngameRestartYes", "Restart"), look::buttonText);
    confirm.SetActive(false);
    return view;
}

} // namespace ingame::panels
