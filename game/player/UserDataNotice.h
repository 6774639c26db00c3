// The notices about the player's records above every scene: settings that could not be read at start, and
// saves that are failing (with the reason), in the player's language.
#pragma once

#include "engine/core/PrefStore.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

/// Builds the canvas "StoreNotice" (children "Damaged", "SaveFailed" and "Recreated", each with a "Label") and
/// keeps the save notice shown exactly while the store reports a problem; "Recreated" shows for a while each time
/// the store's file was made again after it was deleted. No notice takes the pointer.
class UserDataNotice : public engine::Behaviour {
public:
    static constexpr int sortOrder = 1100; // above the loading overlay
    /// How long the damaged-store notice stays, in seconds.
    static constexpr double damagedSeconds = 8;

    /// Watches `store`; `translate(id, fallback)` gives a text in the player's language.
    UserDataNotice(engine::PrefStore& store, std::function<std::string(std::string_view, std::string_view)> translate);

    void Awake() override;
    void Update() override;

private:
    engine::Node& Notice(engine::Node& root, const char* name, float top, engine::Text*& label);
    std::string Translated(std::string_view id, std::string_view fallback) const;

    engine::PrefStore& store;
    std::function<std::string(std::string_view, std::string_view)> translate;
    engine::Node* damagedNode = nullptr;
    engine::Node* recreatedNode = nullptr;
    engine::Node* failedNode = nullptr;
    engine::Text* damagedLabel = nullptr;
    engine::Text* failedLabel = nullptr;
    engine::Text* recreatedLabel = nullptr;
    engine::SaveProblem shown = engine::SaveProblem::None;
    double damagedUntil = -1;
    int recreationsShown = 0;
    double recreatedUntil = -1;
};
