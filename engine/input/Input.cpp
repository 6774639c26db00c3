// Per-frame key state and pointer dispatch with drag detection for page scrolls and vertical scroll views.
#include "engine/input/Input.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/PageScroll.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
// Turns one frame's input events into key flags that scripts poll and into calls on the UI
// handlers under the pointer. BeginFrame clears the flags and replays the events in order, passing
// pointer events to EventSystem. There a press hit-tests the canvases and remembers a handler and
// possibly a scroll target; moves then either leave it a press or turn it into a drag, and the
// release ends in a click or a finished drag. Both classes are static and share the variables
// below without a lock, so calls must not overlap across threads.
std::array<bool, size_t(Key::Count)> keysDown{};
// The modifier arrays add to keysDown rather than replace it: Ctrl+Shift+Z sets Z in keysDown,
// keysDownCtrl, keysDownShift and keysDownCtrlShift. A reader that tells Ctrl+Z from Ctrl+Shift+Z
// has to test the narrower one first.
std::array<bool, size_t(Key::Count)> keysDownCtrl{};
std::array<bool, size_t(Key::Count)> keysDownCtrlShift{};
std::array<bool, size_t(Key::Count)> keysDownShift{};
std::array<bool, size_t(Key::Count)> keysDownAlt{};
bool secondaryClicked = false;
bool pointerPressed = false;
Vec2 secondaryAt{};

// The press in progress. Raw pointers are safe: Reset() runs whenever a scene is replaced.
PointerTarget* pressed = nullptr;
// The handler under the mouse and its node (forgotten when the node goes).
PointerTarget* hovered = nullptr;
// Lets Forget compare by node address alone, without touching the handler.
const Node* hoveredNode = nullptr;
PageScroll* pressScroll = nullptr;
// Set only when the press found no pressScroll, so one press never drives both kinds of drag.
PointerTarget* pressDrag = nullptr; // a handler that takes vertical drags (a scrolling text)
Vec2 pressPosition{};
Vec2 lastDragPosition{};
bool dragging = false;
// Measured along one axis from the press position: with a press at y = 100, a move to 111 is still
// a press and 112 starts a vertical drag.
constexpr float dragThresholdPixels = 12;

// Only an image or text with raycastTarget set can be hit; a node with neither lets the pointer
// through to what lies behind it.
bool TakesPointer(const Node& node) {
    if (auto* image = node.Get<Image>(); image && image->raycastTarget) return true;
    if (auto* text = node.Get<Text>(); text && text->raycastTarget) return true;
    return false;
}

// Depth-first search, children before their parent and last child first, so the node drawn on top
// wins. An inactive node or a group that does not block raycasts removes its whole subtree. Bounds
// cut off children only under a Mask; otherwise a child sticking out of its parent can still be
// hit.
Node* HitIn(Node& node, Vec2 pixel) {
    if (!node.IsActiveSelf()) return nullptr;
    if (auto* group = node.Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
    if (node.Get<Mask>() && !node.ContainsWorldPoint(pixel)) return nullptr;
    auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitIn(**it, pixel)) return hit;
    if (TakesPointer(node) && node.ContainsWorldPoint(pixel)) return &node;
    return nullptr;
}
} // namespace

bool Input::GetKeyDown(Key key) { return keysDown[size_t(key)]; }

bool Input::GetKeyDownWithCtrl(Key key) { return keysDownCtrl[size_t(key)]; }

bool Input::GetKeyDownWithCtrlShift(Key key) { return keysDownCtrlShift[size_t(key)]; }
bool Input::GetKeyDownWithShift(Key key) { return keysDownShift[size_t(key)]; }

bool Input::GetKeyDownWithAlt(Key key) { return keysDownAlt[size_t(key)]; }

// Clears the modifier arrays too, or a later reader asking for the key with Ctrl would still see
// the press.
void Input::ConsumeKey(Key key) {
    keysDown[size_t(key)] = false;
    keysDownCtrl[size_t(key)] = false;
    keysDownShift[size_t(key)] = false;
    keysDownAlt[size_t(key)] = false;
    keysDownCtrlShift[size_t(key)] = false;
}

void Input::ConsumeButton(std::string_view button) {
    if (button == "Cancel") keysDown[size_t(Key::Escape)] = false;
}

bool Input::GetButtonDown(std::string_view button) {
    if (button == "Cancel") return GetKeyDown(Key::Escape);
    return false;
}

bool Input::GetPointerDown() { return pointerPressed; }

bool Input::GetSecondaryClick(Vec2& at) {
    // `at` is left untouched when there was no click.
    if (secondaryClicked) at = secondaryAt;
    return secondaryClicked;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    secondaryClicked = false;
    pointerPressed = false;
    keysDown.fill(false);
    keysDownCtrl.fill(false);
    keysDownCtrlShift.fill(false);
    keysDownShift.fill(false);
    keysDownAlt.fill(false);
    // Events are dispatched at once, so a press and release arriving in the same frame still make
    // a complete click.
    for (auto& event : events) {
        switch (event.type) {
        case InputEvent::Type::KeyDown:
            keysDown[size_t(event.key)] = true;
            if (event.ctrl) keysDownCtrl[size_t(event.key)] = true;
            if (event.ctrl && event.shift) keysDownCtrlShift[size_t(event.key)] = true;
            if (event.shift) keysDownShift[size_t(event.key)] = true;
            if (event.alt) keysDownAlt[size_t(event.key)] = true;
            break;
        case InputEvent::Type::PointerDown:
            pointerPressed = true;
            Focus::PointerPressed();
            EventSystem::PointerDown(event.position);
            break;
        case InputEvent::Type::PointerMove:
            EventSystem::PointerMove(event.position);
            break;
        case InputEvent::Type::Hover:
            EventSystem::Hover(event.position);
            break;
        case InputEvent::Type::PointerUp:
            EventSystem::PointerUp(event.position);
            break;
        case InputEvent::Type::Wheel:
            EventSystem::Wheel(event.position, event.wheel);
            break;
        case InputEvent::Type::SecondaryClick:
            // Polled by the screen that gives it a meaning (a note on the board's cell under it).
            secondaryClicked = true;
            // A second click in the same frame overwrites the first.
            secondaryAt = event.position;
            break;
        }
    }
}

Node* EventSystem::HitTest(Vec2 pixel) {
    auto& roots = SceneManager::DrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Node* hit = HitIn(**it, pixel)) return hit;
    return nullptr;
}

// PageScroll is itself a PointerTarget, hence the cast. The climb stops at a node holding one, so
// handlers further out never receive a press made inside it.
PointerTarget* EventSystem::HandlerFor(Node* node) {
    for (Node* n = node; n; n = n->Parent()) {
        if (auto* target = n->Get<PointerTarget>(); target && !dynamic_cast<PageScroll*>(target)) return target;
        if (n->Get<PageScroll>()) return nullptr; // the scroll view itself only drags
    }
    return nullptr;
}

void EventSystem::PointerDown(Vec2 pixel) {
    // Drops whatever an earlier press left behind, including one that never got its release. The
    // hover goes as well, until the next Hover event.
    Reset();
    Node* hit = HitTest(pixel);
    if (!hit) return;
    pressPosition = pixel;
    pressScroll = hit->GetInParent<PageScroll>();
    // An area outside the scroll's own subtree can lend its presses to that scroll.
    if (!pressScroll)
        if (auto* area = hit->GetInParent<PageScrollArea>()) pressScroll = area->scroll;
    for (Node* n = hit; n && !pressScroll; n = n->Parent()) {
        if (auto* target = n->Get<PointerTarget>(); target && target->DragsVertically() && target->IsInteractable()) {
            pressDrag = target;
            break;
        }
    }
    // Independent of the drag targets above: a press on a disabled button can still start a
    // scroll.
    PointerTarget* target = HandlerFor(hit);
    if (target && target->IsInteractable()) {
        pressed = target;
        pressed->isPressed = true;
        pressed->OnPointerDown(pixel);
    }
}

void EventSystem::PointerMove(Vec2 pixel) {
    if (pressDrag) {
        if (!dragging && std::fabs(pixel.y - pressPosition.y) >= dragThresholdPixels) {
            dragging = true;
            // Starting from the press position makes the first OnDragBy carry the whole distance
            // so far, so the content does not lag by the threshold.
            lastDragPosition = pressPosition;
            // A drag cancels the press: no click for the button under the finger.
            if (pressed) {
                pressed->isPressed = false;
                pressed->OnPointerUp(pixel);
                pressed = nullptr;
            }
        }
        if (dragging) {
            pressDrag->OnDragBy({pixel.x - lastDragPosition.x, pixel.y - lastDragPosition.y});
            lastDragPosition = pixel;
        }
        return;
    }
    if (!pressScroll) return;
    if (!dragging && std::fabs(pixel.x - pressPosition.x) >= dragThresholdPixels) {
        // Returning before `dragging` is set keeps the press alive, so the release can still
        // click.
        if (!pressScroll->IsInteractable()) return;
        dragging = true;
        // A drag cancels the press: no click for the button under the finger.
        if (pressed) {
            pressed->isPressed = false;
            pressed->OnPointerUp(pixel);
            pressed = nullptr;
        }
        // Begins at the press position; the Drag call below then covers the distance already
        // moved.
        pressScroll->BeginDrag(pressPosition);
    }
    if (dragging) pressScroll->Drag(pixel);
}

void EventSystem::PointerUp(Vec2 pixel) {
    if (dragging && pressDrag) {
        Reset();
        return;
    }
    if (dragging && pressScroll) {
        // Must come before Reset, which clears pressScroll.
        pressScroll->EndDrag(pixel);
        Reset();
        return;
    }
    PointerTarget* target = pressed;
    // State is cleared before the callbacks run, so the handler already sees isPressed as false;
    // the local copy keeps the target.
    Reset();
    if (!target) return;
    target->OnPointerUp(pixel);
    Node* hit = HitTest(pixel);
    // The handlers are compared, not the nodes: pressing a button's label and releasing on its
    // background counts as a click. Interactability is asked again because it may have changed
    // since the press.
    if (hit && HandlerFor(hit) == target && target->IsInteractable()) target->OnClick();
}

void EventSystem::Wheel(Vec2 pixel, float notches) {
    // Unlike HandlerFor, this climb does not stop at a PageScroll; a handler that is disabled or
    // returns false passes the wheel on to its ancestors.
    for (Node* n = HitTest(pixel); n; n = n->Parent())
        if (auto* target = n->Get<PointerTarget>(); target && target->IsInteractable() && target->OnWheel(notches))
            return;
}

void EventSystem::Hover(Vec2 pixel) {
    Node* hit = HitTest(pixel);
    PointerTarget* target = hit ? HandlerFor(hit) : nullptr;
    // A disabled handler shows no hover, and the one hovered before loses its own.
    if (target && !target->IsInteractable()) target = nullptr;
    if (target == hovered) return;
    if (hovered) hovered->isHovered = false;
    hovered = target;
    hoveredNode = target ? &target->GetNode() : nullptr;
    if (hovered) hovered->isHovered = true;
}

void EventSystem::Forget(const Node* node) {
    // Does not write isHovered, since the handler may be going away with its node. The null check
    // keeps a null argument from matching an empty hoveredNode.
    if (node && node == hoveredNode) {
        hovered = nullptr;
        hoveredNode = nullptr;
    }
}

// Writes through the hovered and pressed pointers, so it has to run while those handlers still
// exist. Sends no OnPointerUp or EndDrag; callers that need them call them first.
void EventSystem::Reset() {
    if (hovered) hovered->isHovered = false;
    hovered = nullptr;
    hoveredNode = nullptr;
    if (pressed) pressed->isPressed = false;
    pressed = nullptr;
    pressScroll = nullptr;
    pressDrag = nullptr;
    dragging = false;
}

} // namespace engine
