/*
 * Loads XML descriptions of object trees and builds live GameObjects from them. Parse reads the
 * document and Validate checks it against the registered component types, so that Build can look
 * up types and fields without testing again. Instantiate creates an inactive root, lets Build add
 * children, nested blueprints and components, then runs the deferred references and the injector,
 * and activates the root last. Loaded blueprints are cached by resource path until the application
 * resets, and one document can be instantiated many times.
 */
#include "engine/blueprints/Blueprint.h"

#include "engine/Application.h"

#include <map>
#include <set>

namespace Engine {

namespace {

std::map<std::string, std::shared_ptr<Blueprint>>& Cache() {
    static std::map<std::string, std::shared_ptr<Blueprint>> cache;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Application::AddResetHook([] { cache.clear(); });
    }
    return cache;
}

bool IsObject(const pugi::xml_node& node) { return std::string_view(node.name()) == "Object"; }
bool IsInstance(const pugi::xml_node& node) { return std::string_view(node.name()) == "Instance"; }

// "Menu" and "Play" give "Menu/Play"; an empty parent adds no leading slash.
std::string ChildPath(const std::string& path, const char* name) { return path.empty() ? std::string(name) : path + "/" + name; }

} // namespace

BlueprintRegistry& BlueprintRegistry::Instance() {
    static BlueprintRegistry registry;
    return registry;
}

// Null for an unregistered name; Validate relies on this to report unknown component types.
const ComponentType* BlueprintRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

const FieldBinding* ComponentType::FindField(std::string_view name) const {
    for (const auto& field : Fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

const ChildBinding* ComponentType::FindChild(std::string_view element) const {
    for (const auto& child : Children) {
        if (child.Element == element) return &child;
    }
    return nullptr;
}

Blueprint::Blueprint(std::string name, std::shared_ptr<pugi::xml_document> document) : _name(std::move(name)), _document(std::move(document)) {}

std::shared_ptr<Blueprint> Blueprint::Parse(std::string_view xml, std::string name) {
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer parses a private copy of the text, so the caller's view need not outlive this
    // call.
    const auto result = document->load_buffer(xml.data(), xml.size());
    if (!result)
        throw BlueprintError(name, "", "",
                             std::string("not well-formed XML: ") + result.description() + " at offset " + std::to_string(result.offset));
    const auto root = document->child("Blueprint");
    if (!root) throw BlueprintError(name, "", "", "the root element is not <Blueprint>");
    const auto object = root.child("Object");
    // A second sibling is refused because Instantiate builds just the first <Object> and would
    // silently ignore the rest.
    if (!object || object.next_sibling("Object")) throw BlueprintError(name, "", "", "a blueprint holds exactly one root <Object>");
    std::shared_ptr<Blueprint> blueprint(new Blueprint(std::move(name), document));
    // A root without a name passes an empty path here, and Validate then rejects it first thing.
    blueprint->Validate(object, object.attribute("name").as_string());
    return blueprint;
}

// Walks the tree depth first and throws at the first problem. What it accepts is what BuildObject
// and BuildComponent take for granted, so a looser check here needs a matching test there.
void Blueprint::Validate(const pugi::xml_node& object, const std::string& path) const {
    if (!object.attribute("name")) throw BlueprintError(_name, path, "name", "an object needs a name");
    for (const auto& attribute : object.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "name" && name != "active") throw BlueprintError(_name, path, attribute.name(), "unknown attribute of an object");
        if (name == "active" && !FieldText::ParseBool(attribute.value()))
            throw BlueprintError(_name, path, "active", "cannot read '" + std::string(attribute.value()) + "'");
    }
    for (const auto& child : object.children()) {
        // Comments and text between elements are not part of the description.
        if (child.type() != pugi::node_element) continue;
        if (IsObject(child)) {
            Validate(child, ChildPath(path, child.attribute("name").as_string()));
            continue;
        }
        if (IsInstance(child)) {
            // Only the presence of the path is checked. The nested blueprint is loaded when an
            // instance is built, so a wrong path or a cycle shows up there and not while parsing.
            if (!child.attribute("blueprint")) throw BlueprintError(_name, path, "blueprint", "an instance needs a blueprint path");
            continue;
        }
        // A component type must be registered before a blueprint that uses it is parsed.
        const ComponentType* type = BlueprintRegistry::Instance().Find(child.name());
        if (!type) throw BlueprintError(_name, path, "", "unknown component type '" + std::string(child.name()) + "'");
        // Errors in a component name the object path and the type, as in "Menu/Play:Button".
        const std::string node = path + ":" + child.name();
        for (const auto& attribute : child.attributes()) {
            if (!type->FindField(attribute.name())) throw BlueprintError(_name, node, attribute.name(), "no such field");
        }
        // The loop above finds attributes without a field; this one finds required fields without
        // an attribute.
        for (const auto& field : type->Fields) {
            if (field.Required && !child.attribute(field.Name.c_str())) throw BlueprintError(_name, node, field.Name, "a required field is missing");
        }
        for (const auto& element : child.children()) {
            if (element.type() == pugi::node_element && !type->FindChild(element.name())) {
                throw BlueprintError(_name, node, element.name(), "no such child element");
            }
        }
    }
}

std::shared_ptr<Blueprint> Blueprint::Load(std::string_view resourcePath) {
    const std::string key(resourcePath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const auto file = Resources::Find(key, {".xml"});
    if (!file) return nullptr;
    const auto text = Resources::LoadText(key);
    if (!text) return nullptr;
    auto blueprint = Parse(*text, key);
    // Stored only after parsing succeeded: a malformed file throws again on the next call, and a
    // missing one is looked up again.
    cache[key] = blueprint;
    return blueprint;
}

std::shared_ptr<ResourceRequest<Blueprint>> Blueprint::LoadAsync(std::string_view resourcePath) {
    auto request = std::make_shared<ResourceRequest<Blueprint>>();
    Application::Instance().MainThread().Post([request, key = std::string(resourcePath)] {
        try {
            request->Asset = Load(key);
            if (!request->Asset) request->Error = "Blueprint '" + key + "' not found";
        } catch (const std::exception& e) {
            request->Error = e.what();
        }
        request->Complete();
    });
    return request;
}

// Lists the paths written in this document at whatever depth, repeats included. It does not open
// those blueprints, so a caller that wants their nested ones too must load each and ask again.
std::vector<std::string> Blueprint::NestedBlueprints() const {
    std::vector<std::string> paths;
    for (const auto& node : _document->select_nodes("//Instance")) paths.emplace_back(node.node().attribute("blueprint").as_string());
    return paths;
}

// One instantiation: objects and plain fields first, references after.
class Blueprint::Build final : public BlueprintResolver {
public:
    // Work put off until the tree stands, with the place in the XML it came from, so that a late
    // failure can still be reported against its own field.
    struct Deferred {
        std::function<void()> Work;
        std::string Blueprint, Node, Field;
    };

    // Walks a slash-separated path from the given object, or from the root being built when the
    // path starts with a slash. An empty path gives the starting object, and a step that leads
    // nowhere gives null.
    std::shared_ptr<GameObject> FindObject(GameObject& from, std::string_view path) const override {
        std::shared_ptr<GameObject> node = from.SharedFromThis();
        if (!path.empty() && path.front() == '/') {
            node = Root;
            path.remove_prefix(1);
        }
        while (!path.empty() && node) {
            const auto slash = path.find('/');
            const auto part = path.substr(0, slash);
            if (part == "..") {
                // Going above an object without a parent gives null, which ends the loop. Nothing
                // stops the walk at Root: with a parent passed to Instantiate, ".." can leave the
                // blueprint.
                node = node->Parent() ? node->Parent()->SharedFromThis() : nullptr;
            } else if (part != "." && !part.empty()) {
                // Among children of the same name, the first one wins.
                std::shared_ptr<GameObject> next;
                for (const auto& child : node->Children()) {
                    if (child->Name() == part) {
                        next = child;
                        break;
                    }
                }
                node = next;
            }
            // For "../Icon" the first pass handles ".." and leaves "Icon"; the second finds no
            // slash, handles "Icon" and leaves an empty path, which ends the loop. Empty parts, as
            // in "a//b", are skipped.
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return node;
    }
    // An unknown type name gives an empty function, which the caller must test before calling.
    std::function<bool(const Component&)> TypeTest(std::string_view typeName) const override {
        const auto* type = BlueprintRegistry::Instance().Find(typeName);
        return type ? type->Is : nullptr;
    }
    // Copies the current position along with the work, since the Current fields will have moved on
    // by the time it runs.
    void Later(std::function<void()> work) override { Pending.push_back({std::move(work), CurrentBlueprint, CurrentNode, CurrentField}); }

    // Fills an object that already exists from the node's children, in document order. The caller
    // creates the object and sets its name and active state, which lets the root, child objects
    // and instances share this code.
    void BuildObject(const Blueprint& blueprint, const pugi::xml_node& node, GameObject& go, const std::string& path) {
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (IsObject(child)) {
                auto object = GameObject::Create(child.attribute("name").as_string(), &go);
                object->SetActive(FieldText::ParseBool(child.attribute("active").as_string("true")).value_or(true));
                BuildObject(blueprint, child, *object, ChildPath(path, child.attribute("name").as_string()));
            } else if (IsInstance(child)) {
                BuildInstance(blueprint, child, go, path);
            } else {
                BuildComponent(blueprint, child, go, path);
            }
        }
    }

    void BuildInstance(const Blueprint& blueprint, const pugi::xml_node& node, GameObject& parent, const std::string& path) {
        const std::string nested = node.attribute("blueprint").as_string();
        auto other = Blueprint::Load(nested);
        if (!other) throw BlueprintError(blueprint._name, path, "blueprint", "no blueprint at '" + nested + "'");
        // Visiting holds the blueprints now open on the way down from the root. If A places B and
        // B places A, the second insert of A fails and the endless recursion is cut off here.
        if (!Visiting.insert(nested).second) throw BlueprintError(blueprint._name, path, "blueprint", "'" + nested + "' places itself");
        const auto root = other->_document->child("Blueprint").child("Object");
        // A name on the instance replaces the nested root's own, so that one blueprint can be
        // placed several times under different names.
        const std::string name = node.attribute("name") ? node.attribute("name").as_string() : root.attribute("name").as_string();
        auto object = GameObject::Create(name, &parent);
        // The instance's attribute comes first, then the nested root's, then true. Validate does
        // not check this attribute on an instance, so text that cannot be read counts as true.
        const bool active =
            FieldText::ParseBool(node.attribute("active") ? node.attribute("active").as_string() : root.attribute("active").as_string("true"))
                .value_or(true);
        object->SetActive(active);
        // The nested blueprint goes along for error messages, while the path continues that of the
        // outer tree.
        BuildObject(*other, root, *object, ChildPath(path, name.c_str()));
        // Leaving the branch frees the path again, so placing the same blueprint twice side by
        // side is no cycle.
        Visiting.erase(nested);
    }

    void BuildComponent(const Blueprint& blueprint, const pugi::xml_node& node, GameObject& go, const std::string& path) {
        const ComponentType* type = BlueprintRegistry::Instance().Find(node.name());
        // The component is added before its fields are read, so the bindings write straight into
        // the live object; the inactive root keeps it from waking in between.
        auto component = type->Add(go);
        // Set before any binding runs, because Later and the error messages below read these
        // fields.
        CurrentBlueprint = blueprint._name;
        CurrentNode = path + ":" + node.name();
        for (const auto& attribute : node.attributes()) {
            // Not null, since Validate has matched each attribute to a field of this type.
            const FieldBinding* field = type->FindField(attribute.name());
            CurrentField = field->Name;
            try {
                field->Apply(*component, attribute.value(), *this);
            } catch (const BlueprintError&) {
                // Already carries its place; wrapping it again would bury the original position in
                // the message.
                throw;
            } catch (const std::exception& e) {
                throw BlueprintError(CurrentBlueprint, CurrentNode, CurrentField, e.what());
            }
        }
        for (const auto& element : node.children()) {
            if (element.type() != pugi::node_element) continue;
            CurrentField = element.name();
            try {
                type->FindChild(element.name())->Apply(*component, element, *this);
            } catch (const BlueprintError&) {
                throw;
            } catch (const std::exception& e) {
                throw BlueprintError(CurrentBlueprint, CurrentNode, CurrentField, e.what());
            }
        }
    }

    // Runs the references put off by Later, in the order they were added. Errors use the position
    // stored with the entry, as the Current fields still point at the last component built.
    void ResolveAll() {
        for (std::size_t i = 0; i < Pending.size(); ++i) {
            auto& deferred = Pending[i];
            try {
                deferred.Work();
            } catch (const BlueprintError&) {
                throw;
            } catch (const std::exception& e) {
                throw BlueprintError(deferred.Blueprint, deferred.Node, deferred.Field, e.what());
            }
        }
    }

    // Where paths with a leading slash start; it must be set before a binding resolves one.
    std::shared_ptr<GameObject> Root;
    std::vector<Deferred> Pending;
    std::set<std::string> Visiting;
    std::string CurrentBlueprint, CurrentNode, CurrentField;
};

std::shared_ptr<GameObject> Blueprint::Instantiate(GameObject* parent, const Injector& inject) const {
    const auto node = _document->child("Blueprint").child("Object");
    Build build;
    // For a loaded blueprint the name is its resource path, the same text an <Instance> uses, so
    // one that places itself directly is caught as well.
    build.Visiting.insert(_name);
    auto root = GameObject::Create(node.attribute("name").as_string(), parent);
    // Built inactive so that nothing wakes before its fields and references are set.
    root->SetActive(false);
    build.Root = root;
    try {
        build.BuildObject(*this, node, *root, root->Name());
        // The whole tree exists by now, so a reference may name an object that stands later in the
        // XML.
        build.ResolveAll();
        if (inject) {
            // Injection follows the references and precedes activation, so a component has its
            // fields, references and injected services before it wakes.
            for (const auto& component : root->GetComponentsInChildren<Component>(true)) inject(*component);
        }
    } catch (...) {
        // Takes down the half-built tree, which may already hang under the caller's parent, before
        // the error goes on.
        Object::DestroyImmediate(root.get());
        throw;
    }
    // The state asked for in the XML is applied last; without the attribute the root becomes
    // active.
    root->SetActive(FieldText::ParseBool(node.attribute("active").as_string("true")).value_or(true));
    return root;
}

} // namespace Engine
