#pragma once

#include "core/config/ConfigAsset.h"
#include "core/utils/Exceptions.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/resources/SpriteLibrary.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Quarvel {

// An asset that provides a value.
template <typename T>
class IValueProvider {
public:
    virtual ~IValueProvider() = default;
    virtual T Value() const = 0;
};

// A setting typed in place or read from a shared provider asset. The provider belongs to the
// resource store and is only referred to; it is asked on every read.
template <typename T>
class Inplaceable {
public:
    Inplaceable() = default;
    Inplaceable(T inlineValue) : value(std::move(inlineValue)) {} // NOLINT: converts like the value
    Inplaceable(std::shared_ptr<Engine::Object> provider, T inlineValue)
        : useReference(true), reference(std::move(provider)), value(std::move(inlineValue)) {}

    // The provider's value when the flag is set and the provider still exists; else the inline value.
    T Value() const {
        if (useReference) {
            auto provider = reference.lock();
            if (Engine::IsAlive(provider)) {
                const auto* typed = dynamic_cast<const IValueProvider<T>*>(provider.get());
                if (!typed) {
                    throw Core::Utils::InvalidCastException("Inplaceable: " + provider->Name() + " does not provide " + typeid(T).name());
                }
                return typed->Value();
            }
        }
        return value;
    }
    // Stores an inline value and stops consulting the reference (which stays stored).
    void SetValue(T newValue) {
        useReference = false;
        value = std::move(newValue);
    }
    operator T() const { return Value(); } // NOLINT: reads like the value

    // Points at a provider when it is a configuration asset (else stores none); sets the flag in
    // both cases, so a provider that is no asset leaves the inline value in force.
    void SetReference(const std::shared_ptr<Engine::Object>& provider) {
        reference.reset();
        if (std::dynamic_pointer_cast<Configs::ConfigAsset>(provider)) reference = provider;
        useReference = true;
    }

    bool UseReference() const { return useReference; }
    std::shared_ptr<Engine::Object> Reference() const { return reference.lock(); }

private:
    bool useReference = false;
    std::weak_ptr<Engine::Object> reference;
    T value{};
};

// An axis-aligned box by centre and extents.
struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

using InplaceableBounds = Inplaceable<Bounds>;
using InplaceableFloat = Inplaceable<float>;
using InplaceableSprite = Inplaceable<Engine::Sprite>;

} // namespace Quarvel
