#pragma once

#include "engine/Component.h"
#include "engine/ui/Cloning.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Utils {

// An entry that wants a place among its siblings by its order number.
class ISiblingOrder {
public:
    virtual ~ISiblingOrder() = default;
    virtual int Order() const = 0;
    // The object to be ordered; null when it is gone.
    virtual Engine::GameObject* SiblingTransform() const = 0;
};

// Keeps the registered children of its object sorted by their order numbers, which fixes their
// drawing order (later siblings draw over earlier ones).
class SiblingOrderer : public Engine::Component, public Engine::UI::ICloneableComponent {
public:
    SiblingOrderer() = default;
    SiblingOrderer(const SiblingOrderer& /*other*/) : Component(), ICloneableComponent() {}

    // Registered entries, in registration order.
    std::vector<std::weak_ptr<ISiblingOrder>> Siblings;

    // Gives the registered entries the first sibling indices, by order number; entries with the
    // same number keep their registration order.
    void OrderSiblings();

    std::shared_ptr<Engine::Component> CloneComponent() const override { return std::make_shared<SiblingOrderer>(*this); }
};

// A child's configured order number under its parent's orderer.
class ConfiguredSiblingOrder : public Engine::Component, public ISiblingOrder, public Engine::UI::ICloneableComponent {
public:
    ConfiguredSiblingOrder() = default;
    ConfiguredSiblingOrder(const ConfiguredSiblingOrder& other)
        : Component(), ISiblingOrder(), ICloneableComponent(), configName(other.configName), order(other.order) {}

    const std::string& ConfigName() const { return configName; }
    void SetConfigName(std::string value) { configName = std::move(value); }
    void SetOrder(int value) { order = value; }
    std::shared_ptr<SiblingOrderer> Orderer() const { return siblingOrderer.lock(); }

    void UpdatePriority();

    int Order() const override { return order; }
    Engine::GameObject* SiblingTransform() const override;

    std::shared_ptr<Engine::Component> CloneComponent() const override { return std::make_shared<ConfiguredSiblingOrder>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string configName;
    std::weak_ptr<SiblingOrderer> siblingOrderer;
    int order = 0;
};

} // namespace Quarvel::Utils
