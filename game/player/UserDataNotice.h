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

/// What the cloud client has to tell, polled each frame.
struct CloudNoticeState {
    bool behind = false;   ///< the cloud copy lacks a save that failed (a retry waits)
    int resetsPending = 0; ///< counts resets that wait for the next sign-in; each change is told for a while
};

/// Builds the canvas "StoreNotice" (children "Damaged", "SaveFailed", "Recreated" and "Cloud", each with a
/// "Label") and keeps the save notice shown exactly while the store reports a problem; "Recreated" shows for a
/// while each time the store's file was made again after it was deleted; "Cloud" while the cloud copy is behind
/// (or for a while after a reset that waits for the next sign-in). No notice takes the pointer.
class UserDataNotice : public engine::Behaviour {
public:
    /// The cloud client's state; empty in a build or run without one.
    std::function<CloudNoticeState()> cloudState;

    static constexpr int sortOrder = 1100; // above the loading overlay
    /// How long the damaged-store notice stays, in seconds.
    static constexpr double damagedSeconds = 8;

    /// Watches `store`; `translate(id, fallback)` gives a text in the player's language.
    UserDataNotice(engine::PrefStore& store, std::function<std::string(std::string_view, std::string_view)> translate);

    void Awake() override;
    void Update() override;

private:
    void UpdateCloud();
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
    engine::Node* cloudNode = nullptr;
    engine::Text* cloudLabel = nullptr;
    int cloudShown = 0; // 0 nothing, 1 behind, 2 reset pending
    int resetsSeen = 0;
    double resetToldUntil = -1;
    engine::SaveProblem shown = engine::SaveProblem::None;
    double damagedUntil = -1;
    int recreationsShown = 0;
    double recreatedUntil = -1;
};
