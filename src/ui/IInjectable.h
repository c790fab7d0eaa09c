#pragma once

namespace Engine::DI {
class Container;
}

namespace Quarvel::UI {

// A window component that takes its services from the project's container; the window manager
// calls Inject before the window's components wake.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Engine::DI::Container& container) = 0;
};

} // namespace Quarvel::UI
