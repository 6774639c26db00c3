// Rasterised pictures kept across scenes, bounded by bytes, the least recently used dropped first.
#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform {

/// Pictures by (asset name, pixel width, pixel height). The cache holds up to `budgetBytes` of pictures itself;
/// a picture dropped from it lives on while a node still draws it, and is found again while it does.
class PictureCache {
public:
    using Key = std::tuple<std::string, int, int>;

    explicit PictureCache(size_t budgetBytes) : budget(budgetBytes) {}

    /// The picture under `key`, made the most recently used; nullptr when it is neither held nor alive.
    std::shared_ptr<engine::Texture> Find(const Key& key);
    /// Stores a new picture of `bytes` bytes as the most recently used, dropping the least recently used ones
    /// while the cache holds more than its budget.
    void Insert(const Key& key, const std::shared_ptr<engine::Texture>& picture, size_t bytes);
    /// Bytes of the pictures the cache holds now.
    size_t HeldBytes() const { return held; }

private:
    struct Entry {
        Key key;
        std::shared_ptr<engine::Texture> picture;
        size_t bytes = 0;
    };
    void Hold(const Key& key, const std::shared_ptr<engine::Texture>& picture, size_t bytes);

    size_t budget;
    size_t held = 0;
    std::list<Entry> recent; // most recently used first
    std::map<Key, std::list<Entry>::iterator> index;
    std::map<Key, std::pair<std::weak_ptr<engine::Texture>, size_t>> alive; // every picture made, while alive
};

} // namespace platform
