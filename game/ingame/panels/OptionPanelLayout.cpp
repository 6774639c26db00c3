// The options panel's nodes: a backdrop that closes it, a white card with two switch rows, restart and close.
#include "game/ingame/IngameTexts.h"
#include "game/ingame/panels/PanelLayout.h"
#include "game/ingame/panels/PanelWidgets.h"

namespace ingame::panels {

namespace {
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
    engine::Node& row = Box(card, std::move(name), 50, y, 720, 130);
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

    engine::Node& card = Top(panel, "Card", 120, 540, 840, 840);
    card.scale = {0, 0};
    view.optionBoardRT = &card;
    RoundedCard(card, card.rect.size.x, card.rect.size.y);
    engine::Node& title = Box(card, "Title", 40, 40, 760, 100);
    Label(title, LocalText("IngameOptionTitle", "Options"), 60, look::ink, true);

    view.bgmButton = &SwitchRow(card, "BGM", 170, LocalText("IngameMusic", "Music"), "art/ui/icon-music-on.svg",
                                "art/ui/icon-music-off.svg", view.bgmOnImage, view.bgmOffImage);
    view.sfxButton =
        &SwitchRow(card, "SFX", 320, LocalText("IngameEffects", "Sound effects"), "art/ui/icon-sound-on.svg",
                   "art/ui/icon-sound-off.svg", view.sfxOnImage, view.sfxOffImage);

    engine::Node& reset = Box(card, "Reset", 50, 490, 720, 130);
    reset.Add<engine::Image>("art/ui/button-wide.svg", engine::Color{});
    view.resetButton = &reset.Add<engine::Button>();
    engine::Node& resetIcon = Box(reset, "Icon", 39, 25, 74, 74);
    Picture(resetIcon, "art/ui/icon-undo.svg", look::ink);
    engine::Node& resetText = Box(reset, "Text", 136, 15, 540, 100);
    Label(resetText, LocalText("IngameRestart", "Restart stage"), 44, look::ink, true).hAlign = engine::HAlign::Left;

    engine::Node& close = Box(card, "Close", 230, 670, 380, 116);
    view.optionCloseButton =
        &TextButton(close, "art/ui/button-blue.svg", LocalText("IngameClose", "Close"), look::buttonText);
    return view;
}

} // namespace ingame::panels
