/*
 * Turns a missing or wrongly named XML element, or a repeated map key, into an exception whose
 * text names the culprit, so that the section loaders can use what they get back without null
 * checks of their own.
 */
#include "core/config/defs/DefsXml.h"

#include "core/config/defs/DefsException.h"
#include "core/utils/Exceptions.h"
#include "core/utils/XmlUtils.h"

#include <string_view>

namespace Quarvel::Core::Defs::DefsXml {

namespace {

[[noreturn]] void ThrowMissing(const char* name, const char* owner) {
    throw DefsException(std::string(owner) + ". Required element '" + name + "' is missing");
}

} // namespace

pugi::xml_node RequireChild(pugi::xml_node parent, const char* name, const char* owner) {
    pugi::xml_node child = Ostrel::Utils::XmlUtils::SelectSingleNode(parent, name);
    if (!child) ThrowMissing(name, owner);
    return child;
}

pugi::xml_node RequireElement(pugi::xml_node node, const char* name, const char* owner) {
    // string_view makes this a comparison of text; comparing the two char pointers would only
    // compare addresses.
    if (!node || node.type() != pugi::node_element || std::string_view(node.name()) != name) ThrowMissing(name, owner);
    return node;
}

void ThrowDuplicateKey(const std::string& key) { throw Utils::ArgumentException("An item with the same key has already been added. Key: " + key); }

} // namespace Quarvel::Core::Defs::DefsXml
