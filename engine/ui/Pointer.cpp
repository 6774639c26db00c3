// Interactability of pointer targets: their own switch and every enclosing group's.
#include "engine/ui/Pointer.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Node.h"

namespace engine {

namespace {
// Decides whether a target accepts input by walking from its node up to the root, where a single
// CanvasGroup switched off blocks everything below it. Buttons and toggles also need their own
// switch on.
bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}
} // namespace

bool PointerTarget::IsInteractable() const { return GroupsAllowInteraction(GetNode()); }

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(GetNode()); }

bool Toggle::IsInteractable() const { return interactable && GroupsAllowInteraction(GetNode()); }

void Toggle::SetIsOn(bool value, bool notify) {
    bool changed = value != isOn;
    isOn = value;
    // Set even when the value is unchanged, so the mark matches isOn after every call.
    if (checkmark) checkmark->SetActive(isOn);
    if (changed && notify && onValueChanged) onValueChanged(isOn);
}

} // namespace engine
