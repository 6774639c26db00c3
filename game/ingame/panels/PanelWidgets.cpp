// The node builders of the in-game panels.
#include "game/ingame/panels/PanelWidgets.h"

namespace ingame::panels {

namespace {
constexpr float kCanvasWidth = 1080;
}

engine::Node& Box(engine::Node& parent, std::string name, float x, float y, float w, float h) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.rect.anchorMin = node.rect.anchorMax = {0, 0};
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.position = {x + w / 2, y + h / 2};
    node.rect.size = {w, h};
    return node;
}

engine::Node& Top(engine::Node& canvas, std::string name, float x, float y, float w, float h) {
    engine::Node& node = canvas.AddChild(std::move(name));
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 0};
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.position = {x + w / 2 - kCanvasWidth / 2, y + h / 2};
    node.rect.size = {w, h};
    return node;
}

engine::Node& Fill(engine::Node& parent, std::string name) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.rect.Stretch();
    return node;
}

engine::Text& Label(engine::Node& node, std::string text, float size, engine::Color color, bool bold, bool wrap) {
    auto& label = node.Add<engine::Text>(std::move(text), size, color);
    label.bold = bold;
    label.wrap = wrap;
    label.wrapBeforeShrink = true; // a one-line label takes two lines before it shrinks
    label.minFontSize = size * 0.55f;
    return label;
}

engine::Image& Picture(engine::Node& node, std::string sprite, engine::Color color) {
    auto& image = node.Add<engine::Image>(std::move(sprite), color);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void RoundedCard(engine::Node& card, float w, float h, engine::Color color) {
    // The picture's rounded rectangle sits 4 units inside its 512x256 box: the caps are drawn that much larger
    // so that their visible edges meet the card's; the band covers everything between the corners.
    const float margin = w * 4 / 504;
    const float capW = w + 2 * margin, capH = capW / 2;
    const float corner = w * 0.1f;
    Box(card, "CapTop", -margin, -margin, capW, capH).Add<engine::Image>("art/ui/panel-white-wide.svg", color);
    Box(card, "CapBottom", -margin, h + margin - capH, capW, capH)
        .Add<engine::Image>("art/ui/panel-white-wide.svg", color);
    Box(card, "Band", 0, corner, w, h - 2 * corner).Add<engine::Image>("", color);
}

engine::Button& TextButton(engine::Node& node, std::string sprite, std::string text, engine::Color textColor) {
    node.Add<engine::Image>(std::move(sprite), engine::Color{});
    auto& button = node.Add<engine::Button>();
    engine::Node& label = Fill(node, "Text");
    label.rect.size = {-30, -16}; // inside the round ends, with room for a long word
    Label(label, std::move(text), 44, textColor, true);
    return button;
}

engine::Button& KeysButton(engine::Node& node, std::string text) {
    auto& button = TextButton(node, "art/ui/button-blue.svg", std::move(text), look::buttonText);
    node.Child("Text")->rect.size = {-56, -16};
    return button;
}

} // namespace ingame::panels
