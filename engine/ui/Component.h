// The base of everything attached to a UI node.
#pragma once

namespace engine {

class Node;

/// A part attached to a node (an image, a text, a button...). Owned by its node.
class Component {
public:
    virtual ~Component() = default;
    Node& GetNode() const { return *node; }
    /// Whether the component sits on a node (one made on its own, as in a test, does not).
    bool Attached() const { return node != nullptr; }

private:
    friend class Node;
    Node* node = nullptr;
};

} // namespace engine
