// Focus moves: candidates gathered only on a key press (an idle frame does nothing), reading order, arrows.
#include "engine/ui/Focus.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Node.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {
Node* current = nullptr;
Node* start = nullptr;
bool ringVisible = false;
std::vector<Node*> candidates;
std::vector<FocusPanel*> panels; // every panel there is, oldest first
FocusPanel* entering = nullptr;  // a panel that opened and whose main action has not taken the focus yet
Node* comeBack = nullptr;        // the opener of a panel that was destroyed while open
unsigned openings = 0;           // counts panel openings: the newest open panel is on top
int enteringFrames = 0;          // frames the entering panel has waited for a control to show

bool IsWithin(const Node* node, const Node& root) {
    for (const Node* n = node; n; n = n->Parent())
        if (n == &root) return true;
    return false;
}

PointerTarget* ControlOf(const Node& node) {
    if (auto* button = node.Get<Button>()) return button;
    if (auto* toggle = node.Get<Toggle>()) return toggle;
    return nullptr;
}

bool IsDimmed(const Node& node) {
    auto* button = node.Get<Button>();
    return button && button->dimmed;
}

void Gather(Node& node) {
    if (!node.IsActiveSelf()) return;
    // A dimmed control is passed by, unless it has the focus (Tab goes on from it).
    if (ControlOf(node) && Focus::CanFocus(node) && (!IsDimmed(node) || &node == current)) candidates.push_back(&node);
    for (auto& child : node.Children())
        Gather(*child);
}

ArrowGroup* GroupOf(const Node* node) { return node ? node->GetInParent<ArrowGroup>() : nullptr; }

// Where a control sits in reading order: the controls of an arrow group (a grid of stages) come as one block at
// the group's place, so that nothing beside the grid falls between its rows.
Rect ReadingPlace(const Node& node) {
    if (ArrowGroup* group = GroupOf(&node)) return group->GetNode().WorldBounds();
    return node.WorldBounds();
}

// Every control that can take the focus, in reading order: rows from top to bottom, left to right in a row.
void GatherAll() {
    candidates.clear();
    for (Node* root : SceneManager::DrawOrder())
        Gather(*root);
    std::stable_sort(candidates.begin(), candidates.end(), [](Node* a, Node* b) {
        ArrowGroup *ga = GroupOf(a), *gb = GroupOf(b);
        Rect ra = ga == gb ? a->WorldBounds() : ReadingPlace(*a), rb = ga == gb ? b->WorldBounds() : ReadingPlace(*b);
        float rowTolerance = std::min(ra.h, rb.h) / 2;
        if (std::fabs(ra.Center().y - rb.Center().y) > rowTolerance) return ra.Center().y < rb.Center().y;
        return ra.Center().x < rb.Center().x;
    });
}

// The nearest control of the same arrow group in the direction (dx, dy); nullptr when there is none.
Node* Toward(Node& from, ArrowGroup& group, float dx, float dy) {
    Vec2 origin = from.WorldBounds().Center();
    Node* best = nullptr;
    float bestCost = 0;
    for (Node* node : candidates) {
        if (node == &from || GroupOf(node) != &group) continue;
        Vec2 d = node->WorldBounds().Center() - origin;
        float along = d.x * dx + d.y * dy;
        if (along <= 1) continue;
        float across = std::fabs(d.x * dy - d.y * dx);
        // Sideways distance counts double, so a control straight ahead beats a nearer diagonal
        // one: going right, an offset of (100, 0) costs 100 but (60, 30) costs 60 + 2 * 30 = 120.
        float cost = along + 2 * across;
        if (!best || cost < bestCost) {
            best = node;
            bestCost = cost;
        }
    }
    return best;
}

// The first control of `panel` that can take the focus, in reading order.
Node* FirstIn(const FocusPanel& panel) {
    GatherAll();
    for (Node* node : candidates)
        if (IsWithin(node, panel.GetNode())) return node;
    return nullptr;
}

// A panel that closed gives the focus back to its opener when the focus was left inside it (or nowhere).
void Closed(FocusPanel& panel) {
    panel.wasOpen = false;
    if (entering == &panel) entering = nullptr;
    Node* opener = std::exchange(panel.opener, nullptr);
    bool leftInside = !current || IsWithin(current, panel.GetNode()) || !Focus::CanFocus(*current);
    if (opener && leftInside) {
        current = nullptr;
        start = opener; // focused as soon as the screen below takes presses again
    }
}

// A panel that opened remembers the control that had the focus (else the screen's main action that was waiting
// to be focused) and takes the focus on its main action.
void Opened(FocusPanel& panel) {
    panel.wasOpen = true;
    Node& root = panel.GetNode();
    Node* before = current && !IsWithin(current, root) ? current : start;
    panel.opener = before && !IsWithin(before, root) ? before : nullptr;
    panel.openedAs = ++openings;
    if (start && IsWithin(start, root)) start = nullptr;
    entering = &panel;
    enteringFrames = 0;
}

// Panels that opened or closed since the last frame. Closings go newest first, so that a panel closing with the
// one it was opened from hands the focus back down the chain.
void FollowPanels() {
    while (true) {
        FocusPanel* newest = nullptr;
        for (FocusPanel* panel : panels)
            if (panel->wasOpen && !panel->IsOpenNow() && (!newest || panel->openedAs > newest->openedAs))
                newest = panel;
        if (!newest) break;
        Closed(*newest);
    }
    for (FocusPanel* panel : panels)
        if (!panel->wasOpen && panel->IsOpenNow()) Opened(*panel);
    if (comeBack) {
        if (!current || !Focus::CanFocus(*current)) start = comeBack;
        comeBack = nullptr;
    }
    if (entering) {
        Node* target = entering->mainAction ? entering->mainAction : FirstIn(*entering);
        if (target && Focus::CanFocus(*target)) {
            current = target;
            entering = nullptr;
            UiRuntime::RequestRedraw();
        } else if (!entering->mainAction && ++enteringFrames > 120) {
            entering = nullptr; // a panel without controls (for two seconds): nothing to enter
        }
    }
}

// Replays a full pointer press at the control's centre, so keyboard and pointer run the same
// handlers.
void Press(Node& node) {
    PointerTarget* control = ControlOf(node);
    if (!control) return;
    Vec2 centre = node.WorldBounds().Center();
    control->OnPointerDown(centre);
    control->OnPointerUp(centre);
    control->OnClick();
}
} // namespace

FocusPanel::FocusPanel() { panels.push_back(this); }

FocusPanel::~FocusPanel() {
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
    if (entering == this) entering = nullptr;
    // Gone while open (a board built only while it shows): the focus goes back once the frame is over.
    if (wasOpen && opener) comeBack = opener;
}

bool FocusPanel::IsOpenNow() const {
    if (isOpen) return isOpen(GetNode());
    const Node& node = GetNode();
    return node.IsActiveInHierarchy() && UiRuntime::GroupAlpha(node) > 0.01f;
}

Node* Focus::Current() { return current; }

void Focus::Set(Node* node) {
    current = node;
    // An explicit choice cancels a waiting start node, which Update would otherwise focus later.
    start = nullptr;
    UiRuntime::RequestRedraw();
}

void Focus::SetStart(Node* node) {
    start = node;
    if (node && CanFocus(*node)) {
        current = node;
        start = nullptr;
        return;
    }
    // A screen's main action under a panel that opened first: the focus comes to it when the panel closes.
    FocusPanel* top = nullptr;
    for (FocusPanel* panel : panels)
        if (panel->wasOpen && (!top || panel->openedAs > top->openedAs)) top = panel;
    if (node && top && !top->opener && !IsWithin(node, top->GetNode())) top->opener = node;
}

bool Focus::RingVisible() { return ringVisible && current && CanFocus(*current); }

void Focus::PointerPressed() { ringVisible = false; }

void Focus::Forget(const Node* node) {
    if (current == node) current = nullptr;
    if (start == node) start = nullptr;
    if (comeBack == node) comeBack = nullptr;
    for (FocusPanel* panel : panels)
        if (panel->opener == node) panel->opener = nullptr;
}

bool Focus::CanFocus(const Node& node) {
    PointerTarget* control = ControlOf(node);
    if (!control || !control->IsInteractable() || !node.IsActiveInHierarchy()) return false;
    if (UiRuntime::GroupAlpha(node) <= 0.01f) return false;
    Node* hit = EventSystem::HitTest(node.WorldBounds().Center());
    // The hit must lead to this very control: a panel over the centre gives another handler, or
    // none, and so refuses the focus.
    return hit && EventSystem::HandlerFor(hit) == control;
}

void Focus::Update() {
    FollowPanels();
    if (start && CanFocus(*start)) {
        current = start;
        start = nullptr;
    }
    bool tab = Input::GetKeyDown(Key::Tab);
    bool press = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
    int dx = int(Input::GetKeyDown(Key::Right)) - int(Input::GetKeyDown(Key::Left));
    int dy = int(Input::GetKeyDown(Key::Down)) - int(Input::GetKeyDown(Key::Up));
    ArrowGroup* group = GroupOf(current);
    bool arrows = (dx != 0 || dy != 0) && group && current && CanFocus(*current);
    if (!tab && !press && !arrows) return;
    if (current && !CanFocus(*current)) current = nullptr;
    if (tab) {
        bool back = Input::GetKeyDownWithShift(Key::Tab);
        Input::ConsumeKey(Key::Tab);
        GatherAll();
        if (!candidates.empty()) {
            auto at = std::find(candidates.begin(), candidates.end(), current);
            long count = long(candidates.size());
            long index = at == candidates.end() ? (back ? count - 1 : 0)
                                                : ((at - candidates.begin()) + (back ? count - 1 : 1)) % count;
            current = candidates[size_t(index)];
        }
        ringVisible = true;
        start = nullptr;
        entering = nullptr; // the player chose where the focus goes
        UiRuntime::RequestRedraw();
        return;
    }
    if (arrows) {
        GatherAll();
        if (Node* next = Toward(*current, *group, float(dx), float(dy))) {
            current = next;
            // The arrow moved the focus: the screen's own use of it (turning a page) does not also happen.
            Input::ConsumeKey(dx > 0 ? Key::Right : dx < 0 ? Key::Left : dy > 0 ? Key::Down : Key::Up);
        }
        ringVisible = true;
        UiRuntime::RequestRedraw();
        return;
    }
    if (press && current) {
        Input::ConsumeKey(Key::Return);
        Input::ConsumeKey(Key::Space);
        ringVisible = true;
        Press(*current);
    }
}

} // namespace engine
