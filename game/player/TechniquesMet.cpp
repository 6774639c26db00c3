// The "Techniques" record: technique names joined by commas (names never hold a comma).
#include "game/player/TechniquesMet.h"

#include <algorithm>

namespace player {

std::vector<std::string> MetTechniques(const engine::PrefStore& store) {
    const std::string text = store.GetString(kTechniquesKey, "");
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool HasMetTechnique(const engine::PrefStore& store, std::string_view name) {
    const std::vector<std::string> names = MetTechniques(store);
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool MeetTechnique(engine::PrefStore& store, std::string_view name) {
    if (name.empty() || name.find(',') != std::string_view::npos || HasMetTechnique(store, name)) return false;
    std::string text = store.GetString(kTechniquesKey, "");
    if (!text.empty()) text += ',';
    text += name;
    store.SetString(kTechniquesKey, text);
    return true;
}

} // namespace player
