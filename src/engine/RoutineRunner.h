#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;

// Steps every running routine once per frame, in start order. A routine makes its first step
// inside StartCoroutine; a routine that throws is logged and stopped.
class RoutineRunner final : public ICoroutineRunner {
public:
    RoutineHandle StartCoroutine(Routine routine) override;
    RoutineHandle StartCoroutine(std::unique_ptr<IEnumerator> steps) override;
    void StopCoroutine(RoutineHandle handle) override;

    RoutineHandle Start(std::unique_ptr<IEnumerator> steps, const Component* owner);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void Tick(std::int64_t frame);
    void Clear();

private:
    struct Entry {
        RoutineHandle Id;
        std::unique_ptr<IEnumerator> Steps;
        const Component* Owner;
        std::int64_t LastFrame;
        bool Stopped = false;
    };

    // Steps one entry; false when it ended (finished, failed or stopped meanwhile).
    bool StepEntry(Entry& entry);
    void Release(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    RoutineHandle _next = 1;
    const Entry* _current = nullptr;
};

} // namespace Engine
