// Builders of the ads screens' nodes.
#include "services/ads/AdsUi.h"

namespace ads::ui {

// Adds child nodes to a given parent, attaches a picture, text or button component and returns a
// reference, so the caller can adjust the result further. Picture, Label and TextButton put their
// new child through Place, which positions it by its centre. TextButton also uses Fill to stretch
// its label over the button face.
engine::Node& Fill(engine::Node& node) {
    node.rect.Stretch();
    return node;
}

engine::Node& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size) {
    node.rect.Center(position, size);
    return node;
}

engine::Image& Picture(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                       engine::Vec2 size, engine::Color colour) {
    auto& node = Place(parent.AddChild(std::move(name)), position, size);
    auto& image = node.Add<engine::Image>(std::move(sprite), colour);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color colour) {
    auto& node = Place(parent.AddChild(std::move(name)), position, size);
    return node.Add<engine::Text>(std::move(text), fontSize, colour);
}

engine::Button& TextButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 position,
                           engine::Vec2 size, std::string sprite, engine::Color face, std::function<void()> onClick) {
    auto& node = Place(parent.AddChild(std::move(name)), position, size);
    node.Add<engine::Image>(std::move(sprite), face);
    auto& button = node.Add<engine::Button>();
    button.onClick = std::move(onClick);
    // The font size follows the button's height: a button 120 units high gets a label of size 48.
    auto& text = Fill(node.AddChild("Label")).Add<engine::Text>(std::move(label), size.y * 0.4f, colours::ink);
    text.bold = true;
    return button;
}

} // namespace ads::ui
