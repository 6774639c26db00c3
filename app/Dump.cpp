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
/// Whether `path` is `under` or below it.
bool IsUnder(const std::string& path, const std::string& under) {
    return path.compare(0, under.size(), under) == 0 && (path.size() == under.size() || path[under.size()] == '/');
}

void AddNodes(const engine::Node& node, const std::string& path, const std::string& under, nlohmann::json& out) {
    if (!under.empty() && !IsUnder(path, under)) {
        // Only the branch that leads to `under` is walked further.
        if (IsUnder(under, path))
            for (auto& child : node.Children())
                AddNodes(*child, path + "/" + child->name, under, out);
        return;
    }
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
        AddNodes(*child, path + "/" + child->name, under, out);
}
} // namespace

std::string DumpState(const std::string& under) {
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
        AddNodes(*root, root->name, under, doc["nodes"]);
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
