// Scheduling of timed sequences on the frame clock.
#include "engine/anim/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

namespace {
// One scheduled sequence. It owns the coroutine frame behind `handle` but has no destructor, so
// `Destroy` must run before an entry is erased. A stopped entry stays in the list until `Update`
// sweeps it.
struct Entry {
    int id = 0;
    const void* owner = nullptr;
    std::coroutine_handle<Routine::promise_type> handle;
    double wakeTime = 0;
    std::function<bool()> condition;
    bool stopped = false;
};

// Held by pointer so that an `Entry&` stays valid when a running sequence starts another and the
// vector grows.
std::vector<std::unique_ptr<Entry>> entries;
Entry* current = nullptr; // the entry being resumed, for awaiters to record their wait
int nextId = 1;

void Resume(Entry& entry) {
    // Saved because a sequence may call `Start` while it runs, which nests another `Resume` inside
    // this one.
    Entry* previous = current;
    current = &entry;
    // The old wait is cleared first, since the next `co_await` records its own during `resume()`.
    entry.wakeTime = 0;
    entry.condition = nullptr;
    entry.handle.resume();
    current = previous;
    if (entry.handle.done()) entry.stopped = true;
}

void Destroy(Entry& entry) {
    if (entry.handle) entry.handle.destroy();
    // Clearing the handle makes a second call harmless: a sequence ended by `Stop` comes here
    // again in `Update`.
    entry.handle = {};
}
} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. The routine then reaches its final suspend, so `Resume`
        // marks it stopped.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("timed sequence stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("timed sequence stopped by an exception");
    }
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    // The small margin absorbs rounding: a 0.5 s wait begun at 2.0 is due from 2.499999999.
    if (current) current->wakeTime = Time::Now() + seconds - 1e-9;
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    // Just past the present, so the sequence stays asleep until the clock advances.
    if (current) current->wakeTime = Time::Now() + 1e-9;
}

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
    if (current) current->condition = condition;
}

int Coroutines::Start(const void* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    // `Release` empties `routine`, whose destructor would otherwise destroy the frame.
    entry->handle = routine.Release();
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    int id = ref.id;
    Resume(ref);
    return id;
}

void Coroutines::Stop(int id) {
    for (auto& entry : entries) {
        if (entry->id != id) continue;
        entry->stopped = true;
        // A frame cannot be destroyed while it is executing; the flag leaves that to `Update`.
        if (entry.get() != current) Destroy(*entry);
    }
}

void Coroutines::StopAll(const void* owner) {
    for (auto& entry : entries) {
        if (entry->owner != owner) continue;
        entry->stopped = true;
        // A frame that is not running can go at once: its owner may be about to disappear.
        if (entry.get() != current) Destroy(*entry);
    }
}

void Coroutines::Update() {
    double now = Time::Now();
    size_t count = entries.size(); // sequences started during this pass first wait for the next frame
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped || !entry.handle || entry.handle.done()) continue;
        // A condition takes precedence, because `wakeTime` is 0 while one is set.
        bool ready = entry.condition ? entry.condition() : now >= entry.wakeTime;
        if (ready) Resume(entry);
    }
    // Destroy finished and stopped frames outside the resume loop (their owner may be going away).
    for (auto& entry : entries)
        if (entry->stopped) Destroy(*entry);
    std::erase_if(entries, [](auto& entry) { return entry->stopped; });
}

int Coroutines::RunningCount() {
    return int(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->stopped; }));
}

double Coroutines::NextWakeTime() {
    double next = std::numeric_limits<double>::infinity();
    for (auto& entry : entries) {
        if (entry->stopped || !entry->handle || entry->handle.done()) continue;
        if (entry->condition) return Time::Now();
        next = std::min(next, entry->wakeTime);
    }
    return next;
}

void Coroutines::Clear() {
    for (auto& entry : entries)
        Destroy(*entry);
    entries.clear();
}

} // namespace engine
