// Walks every canvas and the preference store into one JSON document.
#include "app/Dump.h"

#include "engine/core/PrefStore.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <nlohmann/json.hpp>

namespace {
void AddNodes(const engine::Node& node, const std::string& path, nlohmann::json& out) {
    nlohmann::json entry;
    entry["path"] = path;
    entry["active"] = node.IsActiveInHierarchy();
    entry["visible"] = engine::UiRuntime::IsVisible(node);
    if (auto* text = node.Get<engine::Text>()) {
        entry["text"] = text->text;
        entry["fontPx"] = text->drawnPixelSize; // as last drawn, in window pixels (0 before it is drawn)
    } else {
        entry["text"] = nullptr;
    }
    if (auto* image = node.Get<engine::Image>())
        entry["sprite"] = image->sprite;
    else
        entry["sprite"] = nullptr;
    entry["alpha"] = engine::UiRuntime::EffectiveAlpha(node);
    if (auto* target = node.Get<engine::PointerTarget>()) {
        entry["interactable"] = target->IsInteractable();
        entry["hovered"] = target->isHovered; // the mouse rests over it without a press
    } else {
        entry["interactable"] = nullptr;
        entry["hovered"] = nullptr;
    }
    auto bounds = node.WorldBounds();
    entry["rect"] = {bounds.x, bounds.y, bounds.w, bounds.h};
    out.push_back(std::move(entry));
    for (auto& child : node.Children())
        AddNodes(*child, path + "/" + child->name, out);
}
} // namespace

std::string DumpState() {
    nlohmann::json doc;
    auto* scene = engine::SceneManager::ActiveScene();
    doc["scene"] = scene ? scene->Name() : "";
    // The keyboard's focus: the focused node's path (null when none) and whether its ring shows.
    engine::Node* focused = engine::Focus::Current();
    doc["focus"] = focused ? nlohmann::json(focused->Path()) : nlohmann::json(nullptr);
    doc["focusRing"] = engine::Focus::RingVisible();
    doc["time"] = engine::Time::Now();
    doc["nodes"] = nlohmann::json::array();
    for (engine::Node* root : engine::SceneManager::DrawOrder())
        AddNodes(*root, root->name, doc["nodes"]);
    nlohmann::json prefs = nlohmann::json::object();
    if (engine::PrefStore::HasInstance())
        for (auto& [key, value] : engine::PrefStore::Instance().All()) {
            if (std::holds_alternative<int>(value))
                prefs[key] = std::get<int>(value);
            else
                prefs[key] = std::get<std::string>(value);
        }
    doc["prefs"] = std::move(prefs);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
