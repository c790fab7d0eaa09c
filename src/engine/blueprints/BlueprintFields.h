#pragma once

#include "engine/blueprints/BlueprintRegistry.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::BlueprintFields {

// Field writers for components that keep their settings private behind setters; use them with
// ComponentFields::Custom.
using Resolver = BlueprintResolver;

template <typename T>
using Writer = std::function<void(T&, const std::string&, BlueprintResolver&)>;

// The text forms of an enumeration: its member names.
template <typename E>
class EnumNames {
public:
    EnumNames(std::string typeName, std::initializer_list<std::pair<const char*, E>> names) : _typeName(std::move(typeName)) {
        for (const auto& [name, value] : names) _names.emplace_back(name, value);
    }
    E Parse(const std::string& text) const {
        const auto trimmed = FieldText::Trim(text);
        for (const auto& [name, value] : _names) {
            if (name == trimmed) return value;
        }
        throw std::runtime_error("unknown " + _typeName + " '" + text + "'");
    }
    auto Parser() const {
        return [names = *this](const std::string& text) { return names.Parse(text); };
    }

private:
    std::string _typeName;
    std::vector<std::pair<std::string, E>> _names;
};

template <typename V>
V Parse(const std::string& text) {
    return ComponentFields<Component>::ParseValue<V>(text);
}

// A plain value through a setter (the setter may be a base class's).
template <typename T, typename C, typename V>
Writer<T> Set(void (C::*setter)(V)) {
    return [setter](T& component, const std::string& text, BlueprintResolver&) { (component.*setter)(Parse<std::remove_cvref_t<V>>(text)); };
}

// An enumeration by member name through a setter.
template <typename T, typename C, typename E>
Writer<T> SetEnum(void (C::*setter)(E), const EnumNames<std::remove_cvref_t<E>>& names) {
    return [setter, names](T& component, const std::string& text, BlueprintResolver&) { (component.*setter)(names.Parse(text)); };
}

// A component reference ("path" or "path:Type") through a setter, resolved once every object
// of the blueprint exists.
template <typename T, typename C, typename P>
Writer<T> SetRef(void (C::*setter)(const std::shared_ptr<P>&)) {
    return [setter](T& component, const std::string& text, BlueprintResolver& resolver) {
        auto self = std::static_pointer_cast<T>(component.shared_from_this());
        resolver.Later(
            [self, setter, text, &resolver] { ((*self).*setter)(ComponentFields<T>::template ResolveComponent<P>(*self, text, resolver)); });
    };
}

// "a,b,c,d" as numbers; throws when the count differs.
std::vector<float> ParseFloats(const std::string& text, std::size_t count);

} // namespace Engine::BlueprintFields
