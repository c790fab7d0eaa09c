/*
 * Holds completion callbacks until the operation is done; later ones run at once.
 */
#include "engine/AsyncOperation.h"

namespace Engine {

void AsyncOperation::Complete() {
    if (_done) return;
    _progress = 1.0f;
    // Set before the callbacks run, so one that calls Complete again returns early.
    _done = true;
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& callback : callbacks) callback(*this);
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (_done) {
        callback(*this);
        return;
    }
    _completed.push_back(std::move(callback));
}

} // namespace Engine
