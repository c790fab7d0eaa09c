#pragma once

#include <memory>
#include <typeindex>

namespace Quarvel::UI {

class WindowController;

// A store of hidden windows by content class.
class IWindowsCache {
public:
    virtual ~IWindowsCache() = default;
    virtual void Push(std::type_index windowClass, const std::shared_ptr<WindowController>& controller) = 0;
    virtual bool TryPop(std::type_index windowClass, std::shared_ptr<WindowController>& controller) = 0;
    virtual float LoadingProgress() const = 0;
};

// Keeps nothing: a window handed over is destroyed once its hide has finished, so its hide
// animation plays out and its Window_Hide still reaches whoever waits for it. Every showing
// loads the window anew.
class FakeWindowsCache final : public IWindowsCache {
public:
    void Push(std::type_index windowClass, const std::shared_ptr<WindowController>& controller) override;
    bool TryPop(std::type_index /*windowClass*/, std::shared_ptr<WindowController>& controller) override {
        controller.reset();
        return false;
    }
    float LoadingProgress() const override { return 0.0f; }
};

} // namespace Quarvel::UI
