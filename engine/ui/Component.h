// The base of everything attached to a UI node.
#pragma once

namespace engine {

class Node;

/// A part attached to a node (an image, a text, a button...). Owned by its node.
class Component {
public:
    virtual ~Component() = default;
    Node& GetNode() const { return *node; }

private:
    friend class Node;
    Node* node = nullptr;
};

} // namespace engine
