#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvel::Tutorials {

class AOverlayStepHandler;

// Runs the overlay's and the talker's step handlers for tutorials that author them as texts: a
// handler's class name, its step, and its fields as attribute texts (references are paths of
// scene objects, resolved when the step starts). The handler made before a step is the one that
// runs after it; handlers live on objects under a host object of the overlay's scene and go
// with it.
class OverlayHandlerHost {
public:
    using Fields = std::map<std::string, std::string>;

    // Whether the handler and its fields can be made (unknown class or field, unreadable value);
    // empty when they can. References are not looked up.
    static std::string Check(const std::string& handler, const Fields& fields);

    // Before the step waits: makes the handler and runs its start. Throws when the handler
    // cannot be made or its target cannot be found.
    void BeforeStepStart(const std::string& handler, const std::string& step, const Fields& fields);
    // After the step's wait (also on a forced stop): the handler made before, else a new one,
    // runs its end and is let go.
    void AfterStepComplete(const std::string& handler, const std::string& step, const Fields& fields);

    // Adds a listener to the overlay's taps; calling the result removes it again.
    static std::function<void()> AddClickListener(std::function<void()> onClick);

    std::size_t LiveHandlers() const { return _running.size(); }

private:
    struct Key {
        std::string Handler, Step;
        Fields Values;
        bool operator<(const Key& other) const;
    };
    std::shared_ptr<AOverlayStepHandler> Make(const std::string& handler, const std::string& step, const Fields& fields);
    void Drop(const std::shared_ptr<AOverlayStepHandler>& made);

    std::map<Key, std::vector<std::shared_ptr<AOverlayStepHandler>>> _running;
    std::weak_ptr<Engine::GameObject> _host;
};

} // namespace Quarvel::Tutorials
