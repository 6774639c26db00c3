// A node of the retained UI tree: a named rectangle placed by anchors and pivot, with children and components.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Component.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Placement of a node inside its parent's rectangle. Anchors and pivot are fractions of the parent's and
/// the node's own size, (0,0) being the top-left corner; `position` moves the pivot from the anchor point and
/// `size` adds to the anchors' span (the node's size when both anchors are equal).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};

    /// Fills the parent's rectangle exactly.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
        position = {0, 0};
    }
    /// A rectangle of `boxSize` whose top-left corner lies `corner` from the parent's top-left corner.
    void TopLeft(Vec2 corner, Vec2 boxSize) {
        anchorMin = anchorMax = {0, 0};
        pivot = {0.5f, 0.5f};
        position = {corner.x + boxSize.x / 2, corner.y + boxSize.y / 2};
        size = boxSize;
    }
    /// A rectangle of `boxSize` whose centre lies `offset` from the parent's centre.
    void Center(Vec2 offset, Vec2 boxSize) {
        anchorMin = anchorMax = {0.5f, 0.5f};
        pivot = {0.5f, 0.5f};
        position = offset;
        size = boxSize;
    }
};

/// A UI node. Children are drawn after (above) their parent, in order.
class Node {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    RectTransform rect;
    Vec2 scale{1, 1};
    /// Whether `scale` is a layout's (set once, not animated): the node and its subtree are then rasterised at
    /// their scaled size on screen, so that their texts and pictures are drawn sharp at their final pixel size.
    bool layoutScale = false;
    float rotation = 0; ///< degrees, clockwise, about the pivot

    /// Adds a child named `childName` at the end (drawn on top of its siblings).
    Node& AddChild(std::string childName);
    /// Moves this node to the end of its parent's children (drawn last).
    void SetAsLastSibling();
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The child with this name, or nullptr.
    Node* Child(std::string_view childName) const;
    /// The descendant at `path` (names joined by '/'), or nullptr.
    Node* Find(std::string_view path);
    /// Names from the root to this node joined by '/'.
    std::string Path() const;

    bool IsActiveSelf() const { return active; }
    void SetActive(bool value) { active = value; }
    /// Active and every ancestor active.
    bool IsActiveInHierarchy() const;

    /// Attaches a component; the node owns it.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref).node = this;
        components.push_back({std::move(component), &typeTag<T>});
        return ref;
    }
    /// The first component of type T, or nullptr. A final type is found by its type tag (a pointer comparison,
    /// cheap enough for every node of every frame); other types also find their subclasses.
    template <class T> T* Get() const {
        if constexpr (std::is_final_v<T>) {
            for (auto& slot : components)
                if (slot.type == &typeTag<T>) return static_cast<T*>(slot.component.get());
        } else {
            for (auto& slot : components)
                if (auto* typed = dynamic_cast<T*>(slot.component.get())) return typed;
        }
        return nullptr;
    }
    /// The first component of type T on this node or an ancestor, or nullptr.
    template <class T> T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (auto* typed = n->Get<T>()) return typed;
        return nullptr;
    }

    // Layout results, computed by the canvas each frame before drawing and hit-testing.
    /// The node's rectangle in its own local space (before its scale and rotation).
    const Rect& LocalRect() const { return localRect; }
    /// Transform from the node's local space to canvas units.
    const Affine& WorldTransform() const { return world; }
    /// Axis-aligned bounds of the node in canvas units.
    Rect WorldBounds() const;
    /// Whether a point in canvas units lies inside the node's (transformed) rectangle.
    bool ContainsWorldPoint(Vec2 p) const;
    /// Lays out this node and its subtree inside `parentRect` under `parentWorld`.
    void Layout(const Rect& parentRect, const Affine& parentWorld);

private:
    Node* parent = nullptr;
    bool active = true;
    std::vector<std::unique_ptr<Node>> children;
    /// One tag per component type: its address tells the types apart.
    template <class T> static constexpr char typeTag = 0;
    /// A component and the tag of its exact type.
    struct Slot {
        std::unique_ptr<Component> component;
        const char* type = nullptr;
    };
    std::vector<Slot> components;
    Rect localRect;
    Affine world;
};

} // namespace engine
