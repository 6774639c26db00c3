// Builders for common nodes.
#include "game/screens/boot/UiBuild.h"

#include "engine/core/Log.h"

#include "engine/ui/Canvas.h"

namespace ui {

engine::Node& Stretch(engine::Node& node) {
    node.rect.Stretch();
    return node;
}

engine::Node& Place(engine::Node& node, engine::Vec2 position, engine::Vec2 size) {
    node.rect.Center(position, size);
    return node;
}

engine::Image& Backdrop(engine::Node& parent, std::string sprite, engine::Vec2 focus) {
    auto& image = Stretch(parent.AddChild("Background")).Add<engine::Image>(std::move(sprite));
    image.cover = true;
    image.focus = focus;
    // The picture fills its parent, so as a raycast target it could take presses meant for
    // something else.
    image.raycastTarget = false;
    return image;
}

engine::Node* Part(engine::Node& parent, std::string_view path) {
    engine::Node* node = parent.Find(path);
    if (!node) engine::Log::Error("layout: no node " + parent.Path() + "/" + std::string(path));
    return node;
}

engine::LayoutSwitch& TwoShapes(engine::Node& canvasRoot, ShapeLayout landscape, std::function<void()> settle) {
    auto& layoutSwitch = canvasRoot.Add<engine::LayoutSwitch>();
    auto* canvas = canvasRoot.Get<engine::Canvas>();
    // The callback is stored in the very switch it refers to, and the canvas sits on the same
    // node, so the captured pointer and reference rely on that node's lifetime.
    layoutSwitch.apply = [canvas, &layoutSwitch, landscape = std::move(landscape)](bool wide) {
        if (!canvas) return;
        if (!wide) {
            // A window squarer than the design matches its height, so that the whole design fits; a taller
            // one keeps the canvas as built.
            engine::Vec2 ref = canvas->referenceResolution;
            // Compares the two aspect ratios by cross-multiplying. For a 1080x1920 reference, a
            // 1200x1600 window gives 2,304,000 against 1,728,000 and matches the height; 1080x2400
            // gives 2,073,600 against 2,592,000 and changes nothing.
            if (float(engine::Screen::width) * ref.y > float(engine::Screen::height) * ref.x) canvas->match = 1;
            return;
        }
        // The fit comes before Size() is read, so that `landscape` places its nodes by the fitted
        // canvas. An empty `landscape` is allowed: the canvas is then fitted and no node moves.
        engine::FitReference(*canvas, canvas->referenceResolution);
        if (landscape) landscape(layoutSwitch, canvas->Size());
    };
    layoutSwitch.settle = std::move(settle);
    return layoutSwitch;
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
    // The type follows the button's height: a button 100 units high gets a font size of 40.
    auto& text = Stretch(node.AddChild("Label")).Add<engine::Text>(std::move(label), size.y * 0.4f, palette::ink);
    text.bold = true;
    return button;
}

} // namespace ui
