// Keyboard focus over the UI: Tab and Shift+Tab in reading order, arrows inside arrow groups, Return and Space
// press the focused control, and a ring drawn around it.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Component.h"

#include <functional>

namespace engine {

class Node;

/// Marks a part of the tree (a grid of stages, a list) whose controls the arrow keys move between.
class ArrowGroup : public Component {};

/// Marks a panel: a card over the screen, a page of its own, a column that slides in. When it opens, the focus
/// enters it on its main action (as soon as that can take the focus); when it closes, the focus goes back to the
/// control that had it when the panel opened (or to the screen's main action that was waiting under it). Panels
/// nest: each remembers its own opener.
class FocusPanel : public Component {
public:
    FocusPanel();
    ~FocusPanel() override;
    /// Focused when the panel opens; nullptr: the panel's first control in reading order.
    Node* mainAction = nullptr;
    /// Whether the panel (its own node) is open; empty: while the node is shown (active, its groups' alpha above 0).
    std::function<bool(const Node&)> isOpen;

    // Kept by the focus: whether the panel was open last frame, and the control to come back to.
    bool IsOpenNow() const;
    bool wasOpen = false;
    Node* opener = nullptr;
    unsigned openedAs = 0;
};

/// The focused control. A control can take the focus when a press at its centre would reach its button or
/// toggle (active, interactable, on screen, not covered by an open panel).
class Focus {
public:
    /// The focused node, or nullptr.
    static Node* Current();
    /// Focuses `node` (a node with a button or toggle); nullptr clears the focus.
    static void Set(Node* node);
    /// The screen's main action: focused now, or as soon as it can take the focus (a button that appears
    /// after a fade), unless the player moved the focus before.
    static void SetStart(Node* node);
    /// Whether the ring is shown: after a key moved or used the focus, until the pointer is pressed.
    static bool RingVisible();
    /// Handles this frame's keys (called by the frame loop after the input and before the scenes): Tab,
    /// Shift+Tab, the arrows inside an arrow group, Return and Space. Keys it uses are taken from the frame.
    static void Update();
    /// The pointer was pressed: the ring hides.
    static void PointerPressed();
    /// A node is going away.
    static void Forget(const Node* node);
    /// Whether `node` can take the focus now.
    static bool CanFocus(const Node& node);
    /// The ring's colour, and the rim drawn around it so that it stands out on light cards too.
    static inline Color ringColor = Color::Hex(0xF4C95D);
    static inline Color ringRimColor = Color::Hex(0x1D2340);
};

} // namespace engine
