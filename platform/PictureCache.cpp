// The byte-bounded least-recently-used picture cache.
#include "platform/PictureCache.h"

namespace platform {

// Keeps pictures in two tiers: `recent` and `index` hold those within the byte budget, while
// `alive` only watches pictures through weak pointers. Find tries the held tier, then revives a
// watched picture through Hold, which may evict others.
std::shared_ptr<engine::Texture> PictureCache::Find(const Key& key) {
    if (auto it = index.find(key); it != index.end()) {
        recent.splice(recent.begin(), recent, it->second);
        return it->second->picture;
    }
    auto it = alive.find(key);
    if (it == alive.end()) return nullptr;
    auto picture = it->second.first.lock();
    if (!picture) {
        alive.erase(it);
        return nullptr;
    }
    Hold(key, picture, it->second.second); // still drawn somewhere: held again
    return picture;
}

void PictureCache::Insert(const Key& key, const std::shared_ptr<engine::Texture>& picture, size_t bytes) {
    // The old entry's bytes leave `held` first, or the key would be counted twice.
    if (auto it = index.find(key); it != index.end()) {
        held -= it->second->bytes;
        recent.erase(it->second);
        index.erase(it);
    }
    alive[key] = {picture, bytes};
    Hold(key, picture, bytes);
}

void PictureCache::Hold(const Key& key, const std::shared_ptr<engine::Texture>& picture, size_t bytes) {
    recent.push_front({key, picture, bytes});
    index[key] = recent.begin();
    held += bytes;
    // The newest entry stays even when it alone exceeds the budget: with 100 allowed, a 150-byte
    // picture is kept.
    while (held > budget && recent.size() > 1) {
        Entry& last = recent.back();
        held -= last.bytes;
        index.erase(last.key);
        if (last.picture.use_count() == 1) alive.erase(last.key); // nobody draws it: gone for good
        recent.pop_back();
    }
}

} // namespace platform
