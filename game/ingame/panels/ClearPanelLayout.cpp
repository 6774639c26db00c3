// The clear panel's nodes: dimmed backdrop, a white card with the medal, the stage, the difficulty, the time, two
// buttons.
#include "engine/ui/Focus.h"
#include "game/ingame/IngameTexts.h"
#include "game/ingame/panels/PanelLayout.h"
#include "game/ingame/panels/PanelWidgets.h"

namespace ingame::panels {

namespace {
// A card button: face picture, an icon on the left and a label beside it.
engine::Button& IconButton(engine::Node& card, std::string name, float x, float y, std::string face,
                           engine::Color faceTint, std::string icon, engine::Color ink, std::string text) {
    // Both buttons share this size. Placed at x 70 and 440 on the 840 wide card, they span 70-400
    // and 440-770, which leaves 70 on either side and a gap of 40.
    engine::Node& node = Box(card, std::move(name), x, y, 330, 124);
    auto& image = node.Add<engine::Image>(std::move(face), faceTint);
    // Lets the face picture stretch to the button's box instead of keeping its own proportions.
    image.preserveAspect = false;
    auto& button = node.Add<engine::Button>();
    engine::Node& iconNode = Box(node, "Icon", 30, 30, 60, 60);
    Picture(iconNode, std::move(icon), ink);
    engine::Node& label = Box(node, "Text", 96, 10, 220, 100);
    // Long names ("Следующий уровень") take two lines rather than shrinking out of sight.
    Label(label, std::move(text), 42, ink, true, true).minFontSize = 30;
    return button;
}
} // namespace

ClearPanelView BuildClearPanel(engine::Node& canvas) {
    ClearPanelView view;
    engine::Node& panel = Fill(canvas, "ClearPanel");
    view.panel = &panel;
    view.clearCG = &panel.Add<engine::CanvasGroup>();
    view.clearCG->alpha = 0;
    view.clearCG->interactable = false;
    view.clearCG->blocksRaycasts = false;
    panel.Add<engine::FocusPanel>();
    panel.SetActive(false);
    engine::Node& backdrop = Fill(panel, "Backdrop");
    backdrop.Add<engine::Image>("", look::backdrop);

    engine::Node& card = Top(panel, "Card", 120, 380, 840, 1110);
    card.scale = {0, 0};
    view.clearBoard = &card;
    RoundedCard(card, card.rect.size.x, card.rect.size.y);

    engine::Node& emblem = Box(card, "Emblem", 260, 30, 320, 320);
    Picture(emblem, "art/ui/clear-emblem.svg");
    engine::Node& title = Box(card, "Title", 40, 360, 760, 100);
    Label(title, LocalText("ClearTitle", "Stage clear!"), 68, look::ink, true);

    engine::Node& stageLabel = Box(card, "StageLabel", 40, 475, 760, 50);
    Label(stageLabel, LocalText("IngameStage", "STAGE"), 36, look::softInk, true);
    engine::Node& stage = Box(card, "Stage", 40, 515, 760, 130);
    view.clearStage = &Label(stage, "1", 120, look::ink, true);

    engine::Node& level = Box(card, "Level", 250, 660, 340, 84);
    level.Add<engine::Image>("art/ui/button-white.svg", look::ink).raycastTarget = false;
    engine::Node& badge = Box(level, "Badge", 6, 4, 76, 76);
    view.levelBadge = &Picture(badge, LevelBadgeSprite(0));
    engine::Node& levelText = Box(level, "Text", 84, 6, 226, 72);
    view.clearLevel = &Label(levelText, "Easy", 42, look::buttonText, true);

    // The stage's time, and a line when it is the difficulty's best.
    engine::Node& time = Box(card, "Time", 40, 754, 760, 58);
    view.clearTime = &Label(time, "", 46, look::ink, true);
    engine::Node& best = Box(card, "NewBest", 40, 810, 760, 50);
    view.clearNewBest = &Label(best, LocalText("ClearNewBest", "New best time!"), 40, look::gold, true);
    best.SetActive(false);
    // The hardest technique the stage needs ("Solved with: X-wing").
    engine::Node& solvedWith = Box(card, "SolvedWith", 40, 862, 760, 50);
    view.clearSolvedWith = &Label(solvedWith, "", 36, look::ink, false);

    view.clearMainButton = &IconButton(card, "Main", 70, 920, "art/ui/button-white.svg", look::row,
                                       "art/ui/icon-home.svg", look::ink, LocalText("ClearMain", "Main menu"));
    view.clearNextButton = &IconButton(card, "Next", 440, 920, "art/ui/button-blue.svg", engine::Color{},
                                       "art/ui/icon-play.svg", look::buttonText, LocalText("ClearNext", "Next stage"));
    return view;
}

} // namespace ingame::panels
