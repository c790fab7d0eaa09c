#pragma once

#include "engine/GameObject.h"
#include "engine/blueprints/BlueprintError.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/resources/Resources.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A window or object template: an XML layout file under its resource path. Elements are
// objects (<Object name=".." active="..">) and components (elements named after a registered
// component type, attributes are its fields); <Instance blueprint="Path" name=".."/> places
// another blueprint. References are paths relative to the component's object ("." itself,
// ".." its parent, "a/b" below it, "/a" from the blueprint's root), with ":Type" to name the
// component type.
class Blueprint {
public:
    using Injector = std::function<void(Component&)>;

    // Null when there is no blueprint at the path; BlueprintError when it is malformed or names
    // unknown components or fields. Loaded once and shared.
    static std::shared_ptr<Blueprint> Load(std::string_view resourcePath);
    static std::shared_ptr<ResourceRequest<Blueprint>> LoadAsync(std::string_view resourcePath);
    static std::shared_ptr<Blueprint> Parse(std::string_view xml, std::string name);

    const std::string& Name() const { return _name; }

    // Builds the objects under the parent (a root of the active scene when null): every object
    // and field first, then references, then the injector on each component in tree order,
    // then creation and enabling in tree order. A failure destroys what was built and throws.
    std::shared_ptr<GameObject> Instantiate(GameObject* parent, const Injector& inject = {}) const;

    // Every resource path this blueprint places through <Instance>.
    std::vector<std::string> NestedBlueprints() const;

private:
    class Build;
    Blueprint(std::string name, std::shared_ptr<pugi::xml_document> document);
    void Validate(const pugi::xml_node& object, const std::string& path) const;

    std::string _name;
    std::shared_ptr<pugi::xml_document> _document;
};

} // namespace Engine
