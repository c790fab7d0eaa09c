#pragma once

#include "engine/Delegate.h"

#include <functional>
#include <vector>

namespace Engine {

// Progress of work that completes on a later frame (scene and resource loads).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    void SetProgress(float progress) { _progress = progress; }
    // Runs the completion callbacks once.
    void Complete();
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    float _progress = 0.0f;
    bool _done = false;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

} // namespace Engine
