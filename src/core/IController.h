#pragma once

#include <pugixml.hpp>

namespace Quarvel::Core {

// The lifecycle of every controller, driven by its owner.
class IController {
public:
    virtual ~IController() = default;
    // First set-up step, once after construction.
    virtual void Init() = 0;
    // Second set-up step, after Init ran on every controller of the same owner.
    virtual void PostInit() = 0;
    virtual void Update() = 0;
    // The owner discards the controller (or the scene that holds it ends).
    virtual void Reset() = 0;
};

// A controller with saved state: its own element of the save document is named by its key.
class IStateController : public virtual IController {
public:
    virtual void Load(const pugi::xml_node& node) = 0;
    // After every controller's Load.
    virtual void PostLoad() = 0;
    // element is new and empty, named by the key.
    virtual void Save(pugi::xml_node& element) = 0;
    virtual void OnAppFocus(bool focus) = 0;
};

} // namespace Quarvel::Core
