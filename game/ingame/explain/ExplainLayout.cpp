// Builds the Explain panel's nodes: card, title, sentence, Show and Apply, the cost line, close button; and the
// board's tints. No behaviour lives here.
#include "game/ingame/explain/ExplainLayout.h"
#include "engine/ui/Focus.h"

#include "game/ingame/IngameTexts.h"

#include <algorithm>
#include <string>

namespace ingame::explain {

using engine::Color;
using engine::Node;

namespace {

constexpr Color kInk = Color::Hex(0x1C2B5E);
constexpr Color kSoftInk = Color::Hex(0x1C2B5E, 0.7f);
// The line through a note to remove: dark enough on the removal tint of every theme.
constexpr Color kStrikeInk = Color::Hex(0x8E0020);

// A child placed by its top-left corner inside a parent measured from its top-left corner.
Node& Place(Node& parent, std::string name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(std::move(name));
    node.rect.TopLeft({x, y}, {w, h});
    return node;
}

engine::Text& Words(Node& node, std::string text, float size, Color color, bool bold, bool wrap) {
    auto& label = node.Add<engine::Text>(std::move(text), size, color);
    label.bold = bold;
    label.wrap = wrap;
    return label;
}

// A button with a picture (or, for an empty sprite, a plain `face` colour) and a centred bold label "Text".
PanelButtonView Button(Node& panel, std::string name, std::string sprite, Color face, std::string text, Color ink,
                       float x, float y, float w, float h) {
    PanelButtonView view;
    view.node = &Place(panel, std::move(name), x, y, w, h);
    view.node->Add<engine::Image>(std::move(sprite), face).preserveAspect = false;
    view.button = &view.node->Add<engine::Button>();
    Node& label = Place(*view.node, "Text", 14, 6, w - 28, h - 12);
    view.label = &Words(label, std::move(text), 36, ink, true, false);
    view.label->minFontSize = 32;
    return view;
}

} // namespace

void PlaceExplainPanel(const ExplainView& view, engine::LayoutSwitch& layoutSwitch, engine::Vec2 canvas, float x,
                       float y, float w, PanelFrame frame) {
    // As wide as the column and up to a seventh more, into the window's right margin where there is one, so that
    // the longest sentences stay at 14 px.
    const float wide = std::min(w * 8 / 7, std::max(w, canvas.x - x - 24));
    const float scale = wide / frame.w;
    engine::RectTransform& rect = layoutSwitch.EditWithScale(*view.panel);
    rect.Center({x + wide / 2 - canvas.x / 2, y + frame.h * scale / 2 - canvas.y / 2}, {frame.w, frame.h});
    view.panel->scale = {scale, scale};
}

ExplainView BuildExplainPanel(Node& canvas, Node& board, engine::Vec2 (*cellCentre)(int), float cellSize,
                              PanelFrame frame) {
    ExplainView view;
    Node& marks = board.AddChild("ExplainMarks");
    marks.rect.Stretch();
    view.marksNode = &marks;
    for (int cell = 0; cell < 81; ++cell) {
        const engine::Vec2 centre = cellCentre(cell);
        Node& mark = Place(marks, "Cell" + std::to_string(cell), centre.x - cellSize / 2, centre.y - cellSize / 2,
                           cellSize, cellSize);
        view.marks[cell] = &mark.Add<engine::Image>("", Color{1, 1, 1, 0});
        view.marks[cell]->raycastTarget = false;
    }
    view.cellCentre = cellCentre;
    view.cellSize = cellSize;
    for (std::size_t i = 0; i < view.strikes.size(); ++i) {
        Node& strike = Place(marks, "Strike" + std::to_string(i), 0, 0, cellSize / 3, 5);
        strike.Add<engine::Image>("", kStrikeInk).raycastTarget = false;
        strike.SetActive(false);
        view.strikes[i] = &strike;
    }

    Node& panel = canvas.AddChild("Explain");
    panel.rect.anchorMin = panel.rect.anchorMax = {0.5f, 0};
    panel.rect.pivot = {0.5f, 0.5f};
    panel.rect.position = {frame.x + frame.w / 2 - 540, frame.y + frame.h / 2};
    panel.rect.size = {frame.w, frame.h};
    view.panel = &panel;
    view.group = &panel.Add<engine::CanvasGroup>();
    panel.Add<engine::FocusPanel>();
    // A plain card with a rule along its foot, over the header; the title, its close cross and the sentence on the
    // left, Show (or Apply) and the cost line on the right.
    panel.Add<engine::Image>("", Color::Hex(0xFFFFFF));
    Place(panel, "Rule", 0, frame.h - 8, frame.w, 8).Add<engine::Image>("", Color::Hex(0xF4C95D));
    // Type of 32 units or more (14 px where the panel is drawn smallest, over the column of a 1280x720 window),
    // the sentence down to 28 (14 px on a 540x960 window).
    constexpr float column = 280;
    constexpr float closeSize = 60;
    const float textW = frame.w - column - 48;

    // The close button is a cross at the end of the title's line, so that the column beside the sentence has
    // room for the Show button and the cost line under it.
    Node& title = Place(panel, "Title", 28, 14, textW - closeSize - 12, 54);
    view.title = &Words(title, "", 40, kInk, true, false);
    view.title->hAlign = engine::HAlign::Left;
    view.title->minFontSize = 32;
    Node& text = Place(panel, "Text", 28, 64, textW, frame.h - 76);
    view.text = &Words(text, "", 34, kInk, false, true);
    view.text->hAlign = engine::HAlign::Left;
    view.text->vAlign = engine::VAlign::Top;
    view.text->minFontSize = 28; // the longest reveals (a fish in German) need it to fit

    const float right = frame.w - column - 12;
    // Show and Apply share a place: Apply replaces Show once the step is revealed.
    view.show = Button(panel, "Show", "art/ui/button-blue.svg", Color{}, LocalText("ExplainShowButton", "Show"),
                       Color::Hex(0xFFFFFF), right, 16, column, 84);
    view.apply = Button(panel, "Apply", "art/ui/button-blue.svg", Color{}, LocalText("ExplainApply", "Apply"),
                        Color::Hex(0xFFFFFF), right, 16, column, 84);
    view.costNode = &Place(panel, "Cost", right, 108, column, frame.h - 108 - 14);
    view.cost = &Words(*view.costNode, LocalText("ExplainCost", "Show reveals the step for one hint."), 34, kSoftInk,
                       false, true);
    view.cost->minFontSize = 32;
    // The techniques book at the page of the step shown: under Apply once the step is revealed (the cost line
    // is gone by then).
    view.learn = Button(panel, "Learn", "art/ui/button.svg", Color{}, LocalText("ExplainLearn", "Learn"), kInk, right,
                        116, column, 72);
    view.learn.node->SetActive(false);
    view.close.node = &Place(panel, "Close", 28 + textW - closeSize, 12, closeSize, closeSize);
    view.close.node->Add<engine::Image>("art/ui/icon-close.svg", kInk);
    view.close.button = &view.close.node->Add<engine::Button>();

    view.group->alpha = 0;
    view.group->interactable = false;
    view.group->blocksRaycasts = false;
    panel.SetActive(false);
    return view;
}

} // namespace ingame::explain
