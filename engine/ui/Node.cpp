// UI node tree: children, paths, layout by anchors and pivot.
#include "engine/ui/Node.h"

#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"

#include <algorithm>

namespace engine {

// Owns a tree of named rectangles and turns their anchors into positions. Layout runs from parent
// to child, storing a local rectangle and a world transform that WorldBounds and
// ContainsWorldPoint read, so both reflect the last layout rather than later edits to `rect`.
// Other systems refer to nodes by plain pointer, so destruction first detaches this node from
// them, while its components and children still exist.
Node::~Node() {
    // Tweens animating this node or its components must not outlive it.
    Tweens::KillNode(this);
    Focus::Forget(this);
    EventSystem::Forget(this);
}

Node& Node::AddChild(std::string childName) {
    auto child = std::make_unique<Node>(std::move(childName));
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

void Node::SetAsLastSibling() {
    if (!parent) return;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy this node.
    auto self = std::move(*it);
    siblings.erase(it);
    siblings.push_back(std::move(self));
}

Node* Node::Child(std::string_view childName) const {
    for (auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) {
    Node* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        // Without a slash the length is npos, so the rest of the path is one name. An empty path
        // returns this node itself.
        auto part = path.substr(0, slash);
        current = current->Child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

std::string Node::Path() const {
    if (!parent) return name;
    return parent->Path() + "/" + name;
}

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent)
        if (!n->active) return false;
    return true;
}

// All four corners are transformed because rotation can make any of them the extreme one.
Rect Node::WorldBounds() const {
    Vec2 corners[4] = {world.Apply({localRect.x, localRect.y}), world.Apply({localRect.x + localRect.w, localRect.y}),
                       world.Apply({localRect.x, localRect.y + localRect.h}),
                       world.Apply({localRect.x + localRect.w, localRect.y + localRect.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::ContainsWorldPoint(Vec2 p) const { return localRect.Contains(world.Inverse().Apply(p)); }

void Node::Layout(const Rect& parentRect, const Affine& parentWorld) {
    float x0 = parentRect.x + rect.anchorMin.x * parentRect.w;
    float x1 = parentRect.x + rect.anchorMax.x * parentRect.w;
    float y0 = parentRect.y + rect.anchorMin.y * parentRect.h;
    float y1 = parentRect.y + rect.anchorMax.y * parentRect.h;
    // Size adds to the anchors' span: in a parent 1080 wide, anchors 0 and 1 with size -40 give
    // 1040.
    float w = (x1 - x0) + rect.size.x;
    float h = (y1 - y0) + rect.size.y;
    Vec2 pivotPoint{x0 + (x1 - x0) * rect.pivot.x + rect.position.x, y0 + (y1 - y0) * rect.pivot.y + rect.position.y};
    // The node's local space keeps its parent's units; scale and rotation act about the pivot.
    localRect = {pivotPoint.x - rect.pivot.x * w, pivotPoint.y - rect.pivot.y * h, w, h};
    // Read from right to left: the pivot moves to the origin, scale and rotation apply there, then
    // it moves back before the parent's transform.
    world = parentWorld * Affine::Translate(pivotPoint) * Affine::Rotate(rotation) * Affine::Scale(scale) *
            Affine::Translate(pivotPoint * -1.f);
    // Inactive children are skipped and keep their old results until a layout after they are
    // activated.
    for (auto& child : children)
        if (child->active) child->Layout(localRect, world);
}

} // namespace engine
