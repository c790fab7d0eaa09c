#pragma once

#include <pugixml.hpp>

#include <string>

#include "core/utils/OrderedMap.h"

// Small reading rules shared by the definition sections.
namespace Quarvel::Core::Defs::DefsXml {

// The first child `name` of `parent`; a section or record the game cannot do without throws
// DefsException "<owner>. Required element '<name>' is missing".
pugi::xml_node RequireChild(pugi::xml_node parent, const char* name, const char* owner);
// `node` itself when it is an element named `name`; otherwise the same error as RequireChild.
pugi::xml_node RequireElement(pugi::xml_node node, const char* name, const char* owner);

// The duplicate-key error of the definitions' maps.
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

template <typename K, typename V>
void AddUnique(Utils::OrderedMap<K, V>& map, const K& key, V value, const std::string& keyText) {
    if (!map.TryAdd(key, std::move(value))) ThrowDuplicateKey(keyText);
}

} // namespace Quarvel::Core::Defs::DefsXml
