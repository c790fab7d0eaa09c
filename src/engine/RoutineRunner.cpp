/*
 * Owns the started routines as a list of entries and steps them from Tick. Stopping only marks an
 * entry and frees its steps; the entry itself leaves the list in Compact, so the list keeps its
 * order and indexes while it is being walked. _current names the entry whose step is running,
 * because that one cannot be freed from within its own step.
 */
#include "engine/RoutineRunner.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

RoutineHandle RoutineRunner::StartCoroutine(Routine routine) { return Start(std::make_unique<RoutineEnumerator>(std::move(routine)), nullptr); }

RoutineHandle RoutineRunner::StartCoroutine(std::unique_ptr<IEnumerator> steps) { return Start(std::move(steps), nullptr); }

RoutineHandle RoutineRunner::Start(std::unique_ptr<IEnumerator> steps, const Component* owner) {
    if (!steps) return InvalidRoutine;
    // Remembering the starting frame keeps a Tick of the same frame from stepping the routine a
    // second time.
    const auto frame = Application::Exists() ? Application::Instance().TimeValues().FrameCount : 0;
    _entries.push_back(std::make_unique<Entry>(Entry{_next++, std::move(steps), owner, frame}));
    // Entries live on the heap, so this reference stays good when the step starts further routines
    // and the vector grows.
    Entry& entry = *_entries.back();
    const RoutineHandle id = entry.Id;
    if (!StepEntry(entry)) Release(entry);
    return id;
}

bool RoutineRunner::StepEntry(Entry& entry) {
    // A step may start another routine, whose first step runs inside this one; the previous value
    // is put back afterwards.
    const Entry* outer = std::exchange(_current, &entry);
    bool goesOn = false;
    try {
        goesOn = entry.Steps->MoveNext();
    } catch (const std::exception& e) {
        Log::Error("RoutineRunner.Step() Error: {}", e.what());
    } catch (...) {
        Log::Error("RoutineRunner.Step() Error: unknown exception");
    }
    _current = outer;
    // A routine stopped during its own step ends here even if it wanted to go on.
    return goesOn && !entry.Stopped;
}

void RoutineRunner::Release(Entry& entry) {
    entry.Stopped = true;
    // Destroying the steps destroys the coroutine frame, closing its scopes now.
    auto steps = std::move(entry.Steps);
    steps.reset();
}

void RoutineRunner::StopCoroutine(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->Id != handle || entry->Stopped) continue;
        if (entry.get() == _current) {
            entry->Stopped = true; // its frame is running; released when its step returns
        } else {
            Release(*entry);
        }
        return;
    }
}

// A null owner matches the routines started through StartCoroutine, which passes null.
void RoutineRunner::StopAll(const Component* owner) {
    for (auto& entry : _entries) {
        if (entry->Owner == owner && !entry->Stopped) {
            if (entry.get() == _current) {
                entry->Stopped = true;
            } else {
                Release(*entry);
            }
        }
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e->Id == handle && !e->Stopped; });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->Stopped; }));
}

void RoutineRunner::Tick(std::int64_t frame) {
    // Routines started during this loop land beyond the count; they have already made their first
    // step.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.Stopped || entry.LastFrame == frame) continue;
        entry.LastFrame = frame;
        if (!StepEntry(entry)) Release(entry);
    }
    Compact();
}

void RoutineRunner::Compact() {
    // Erasing during a step could free the running entry, so stopped ones wait for a later Tick.
    if (_current) return;
    std::erase_if(_entries, [](const auto& e) { return e->Stopped; });
}

void RoutineRunner::Clear() {
    for (auto& entry : _entries) Release(*entry);
    _entries.clear();
}

} // namespace Engine
