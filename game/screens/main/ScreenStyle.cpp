// Builders of the night screens' common nodes.
#include "game/screens/main/ScreenStyle.h"
#include "engine/ui/Focus.h"

#include "game/screens/boot/UiBuild.h"
#include "game/text/TextDataResource.h"

#include <algorithm>

namespace screens::style {

// Builds the screens' shared pictures, labels, buttons and overlay panels as child nodes, and
// keeps localised texts up to date. The builders add a node under the given parent, place it,
// attach its components and return a reference to the part the caller goes on to configure. A
// LabelSet pairs text components with their ids, so one Refresh call can fetch their strings
// again.
engine::Node& Anchor(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    node.rect.anchorMin = node.rect.anchorMax = anchor;
    node.rect.pivot = {0.5f, 0.5f};
    node.rect.position = position;
    node.rect.size = size;
    return node;
}

engine::Image& Picture(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color) {
    auto& node = ui::Place(parent.AddChild(std::move(name)), position, size);
    auto& image = node.Add<engine::Image>(std::move(sprite), color);
    // A picture must not catch presses meant for a control beneath it; IconButton leaves its
    // image's setting alone.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize, engine::Color color) {
    auto& label = ui::Label(parent, std::move(name), std::move(text), position, size, fontSize, color);
    label.minFontSize = minSize;
    return label;
}

engine::Button& IconButton(engine::Node& parent, std::string name, std::string sprite, engine::Vec2 position,
                           float size, engine::Color color) {
    auto& node = ui::Place(parent.AddChild(std::move(name)), position, {size, size});
    node.Add<engine::Image>(std::move(sprite), color);
    return node.Add<engine::Button>();
}

engine::Button& PillButton(engine::Node& parent, std::string name, std::string text, engine::Vec2 position,
                           engine::Vec2 size, std::string sprite, engine::Color textColor) {
    auto& node = ui::Place(parent.AddChild(std::move(name)), position, size);
    node.Add<engine::Image>(std::move(sprite));
    auto& button = node.Add<engine::Button>();
    // The label is inset by 64 across and 28 down, so a 300 by 100 pill leaves it 236 by 72. Its
    // type is 42% of the pill's height, here 42, unless labelSize is smaller.
    auto& label = ui::Place(node.AddChild("Label"), {0, -4}, {size.x - 64, size.y - 28});
    auto& t = label.Add<engine::Text>(std::move(text), std::min(labelSize, size.y * 0.42f), textColor);
    t.bold = true;
    t.minFontSize = minSize;
    return button;
}

// Hands the panel back inactive, transparent and closed to input, with its group in `group`. To
// open it, the caller has to activate the node as well as raise the alpha and turn input on.
engine::Node& OverlayPanel(engine::Node& canvas, engine::CanvasGroup*& group, float dim) {
    auto& panel = ui::Stretch(canvas.AddChild("Panel"));
    group = &panel.Add<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    panel.SetActive(false);
    panel.Add<engine::FocusPanel>(); // the focus enters on its first control and comes back to the opener
    // Presses that miss the card stop here: nothing below the screen reacts while it is open.
    Dim(panel, "Dim", dim);
    return panel;
}

engine::Button& Dim(engine::Node& parent, std::string name, float alpha) {
    auto& node = ui::Stretch(parent.AddChild(std::move(name)));
    node.Add<engine::Image>("", night.WithAlpha(alpha));
    auto& button = node.Add<engine::Button>();
    // The button covers the whole parent, so a tint on pressing would flash across the screen;
    // using the normal colour avoids that.
    button.colors.pressed = button.colors.normal;
    return button;
}

// An id with no text gives an empty string, so the label goes blank instead of failing.
std::string Localized(std::string_view id) { return game::TextDataResource::GetTextData(id).value_or(""); }

// A name that isn't found is skipped silently, so a misspelt one shows up only as a child left
// where it was.
void PlaceChild(engine::Node& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    if (engine::Node* node = ui::Part(parent, name)) node->rect.Center(centre, size);
}

void SetChildFont(engine::Node& parent, const std::string& name, float size) {
    if (engine::Node* node = ui::Part(parent, name))
        if (auto* text = node->Get<engine::Text>()) text->fontSize = size;
}

} // namespace screens::style

namespace screens {

// The id is used for the first text before being moved into the list. The text is kept by pointer,
// so it must outlive every later Refresh.
engine::Text& LabelSet::Add(engine::Text& text, std::string id) {
    text.SetText(style::Localized(id));
    items.emplace_back(&text, std::move(id));
    return text;
}

void LabelSet::Refresh() const {
    for (auto& [text, id] : items)
        text->SetText(style::Localized(id));
}

} // namespace screens
