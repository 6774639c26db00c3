// Builders for common nodes.
#include "game/screens/boot/UiBuild.h"

namespace ui {

engine::Node& Stretch(engine::Node& node) {
    node.rect.Stretch();
    return node;
}

engine::Node& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size) {
    node.rect.Center(position, size);
    return node;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color color) {
    auto& node = Place(parent.AddChild(std::move(name)), position, size);
    return node.Add<engine::Text>(std::move(text), fontSize, color);
}

engine::Button& MakeButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                           engine::Vec2 size, std::function<void()> onClick) {
    auto& node = Place(parent.AddChild(std::move(name)), position, size);
    node.Add<engine::Image>("art/ui/button"); // full-colour art: no tint
    auto& button = node.Add<engine::Button>();
    button.onClick = std::move(onClick);
    auto& text = Stretch(node.AddChild("Label")).Add<engine::Text>(std::move(label), size.y * 0.4f, palette::ink);
    text.bold = true;
    return button;
}

} // namespace ui
