#pragma once

#include <string>
#include <typeindex>

namespace Ostrel::Events {

// A type's full name as the diagnostics show it: namespaces joined by dots
// ("Quarvel.Events.Level_WillStart").
std::string FullTypeName(std::type_index type);

} // namespace Ostrel::Events
