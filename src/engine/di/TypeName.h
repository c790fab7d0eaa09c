#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// The readable name of a type as written in the code ("Quarvel::Core::GameState").
std::string DemangledName(const std::type_info& type);
std::string DemangledName(std::type_index type);

// The name without its namespaces ("GameState"); template arguments are kept.
std::string SimpleName(std::string_view fullName);

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

template <typename T>
std::string SimpleTypeName() {
    return SimpleName(DemangledName(typeid(T)));
}

} // namespace Engine
