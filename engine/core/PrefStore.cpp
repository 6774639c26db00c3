// The process-wide store pointer and the in-memory store for tests.
#include "engine/core/PrefStore.h"

#include <cassert>
#include <map>

namespace engine {

namespace {
// Holds the one store the process uses and provides an implementation that keeps its values in a
// sorted map. SetInstance must run before Instance, which dereferences the pointer and checks it
// only with an assert. Values in the map last no longer than the store object.
std::shared_ptr<PrefStore> current;

// Batches and Flush keep the base class defaults: a write takes effect at once, and Flush returns
// true even when a save problem was given.
class MemoryPrefStore final : public PrefStore {
public:
    explicit MemoryPrefStore(SaveProblem problem) : problem(problem) {}
    SaveProblem CurrentSaveProblem() const override { return problem; }
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    int GetInt(std::string_view key, int fallback) const override {
        auto it = values.find(key);
        // A value of the other kind counts as missing: a key holding the text "5" yields the
        // fallback, not 5.
        if (it == values.end() || !std::holds_alternative<int>(it->second)) return fallback;
        return std::get<int>(it->second);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
        return std::get<std::string>(it->second);
    }
    void SetInt(std::string_view key, int value) override { values.insert_or_assign(std::string(key), value); }
    void SetString(std::string_view key, std::string_view value) override {
        values.insert_or_assign(std::string(key), std::string(value));
    }
    void DeleteKey(std::string_view key) override {
        auto it = values.find(key);
        if (it != values.end()) values.erase(it);
    }
    void DeleteAll() override { values.clear(); }
    std::vector<std::pair<std::string, PrefValue>> All() const override { return {values.begin(), values.end()}; }

private:
    SaveProblem problem;
    std::map<std::string, PrefValue, std::less<>> values;
};
} // namespace

PrefStore& PrefStore::Instance() {
    assert(current && "the preference store is set at start-up");
    return *current;
}

// Replacing the store drops this reference to the old one, so references taken from Instance stay
// valid only while another shared pointer owns it.
void PrefStore::SetInstance(std::shared_ptr<PrefStore> store) { current = std::move(store); }

bool PrefStore::HasInstance() { return current != nullptr; }

std::shared_ptr<PrefStore> MakeMemoryPrefStore(SaveProblem problem) {
    return std::make_shared<MemoryPrefStore>(problem);
}

} // namespace engine
