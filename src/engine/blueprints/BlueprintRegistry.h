#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/blueprints/BlueprintError.h"
#include "engine/blueprints/FieldText.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class BlueprintBuild;

// What a field needs while a blueprint is built: references are resolved once every object of
// the blueprint exists.
class BlueprintResolver {
public:
    virtual ~BlueprintResolver() = default;
    // The object at a path relative to `from` ("." itself, ".." the parent, "a/b" below it);
    // null when there is none.
    virtual std::shared_ptr<GameObject> FindObject(GameObject& from, std::string_view path) const = 0;
    // The component type registered under a name; null when unknown.
    virtual std::function<bool(const Component&)> TypeTest(std::string_view typeName) const = 0;
    // Defers work until every object and plain field exists.
    virtual void Later(std::function<void()> work) = 0;
};

// One declared field of a component class.
struct FieldBinding {
    std::string Name;
    bool Required = false;
    // Reads the attribute text into the component; throws std::runtime_error with the reason.
    std::function<void(Component&, const std::string&, BlueprintResolver&)> Apply;
};

// One declared kind of child element of a component's element (list entries, dictionaries,
// animator graphs …), in authored order.
struct ChildBinding {
    std::string Element;
    std::function<void(Component&, const pugi::xml_node&, BlueprintResolver&)> Apply;
};

struct ComponentType {
    std::string Name;
    std::function<std::shared_ptr<Component>(GameObject&)> Add;
    std::function<bool(const Component&)> Is;
    std::vector<FieldBinding> Fields;
    std::vector<ChildBinding> Children;
    const FieldBinding* FindField(std::string_view name) const;
    const ChildBinding* FindChild(std::string_view element) const;
};

// Declares the fields of component class T once, by name.
template <typename T>
class ComponentFields {
public:
    explicit ComponentFields(ComponentType& type) : _type(type) {}

    // Plain values: numbers, bool, text, vectors, colours.
    template <typename V>
    ComponentFields& Field(std::string name, V T::*member, bool required = false) {
        _type.Fields.push_back({std::move(name), required, [member](Component& c, const std::string& text, BlueprintResolver&) {
                                    static_cast<T&>(c).*member = ParseValue<V>(text);
                                }});
        return *this;
    }
    // A value read by a parser of the caller's (enumerations by member name, curves …).
    template <typename V, typename Parse>
    ComponentFields& Parsed(std::string name, V T::*member, Parse parse, bool required = false) {
        _type.Fields.push_back({std::move(name), required, [member, parse](Component& c, const std::string& text, BlueprintResolver&) {
                                    static_cast<T&>(c).*member = parse(text);
                                }});
        return *this;
    }
    // A reference to a component: "path" or "path:Type".
    template <typename C>
    ComponentFields& Ref(std::string name, std::shared_ptr<C> T::*member, bool required = true) {
        _type.Fields.push_back({std::move(name), required, [member](Component& c, const std::string& text, BlueprintResolver& resolver) {
                                    auto self = std::static_pointer_cast<T>(c.shared_from_this());
                                    resolver.Later([self, member, text, &resolver] { (*self).*member = ResolveComponent<C>(*self, text, resolver); });
                                }});
        return *this;
    }
    // A reference to an object by path.
    ComponentFields& ObjectRef(std::string name, std::shared_ptr<GameObject> T::*member, bool required = true) {
        _type.Fields.push_back({std::move(name), required, [member](Component& c, const std::string& text, BlueprintResolver& resolver) {
                                    auto self = std::static_pointer_cast<T>(c.shared_from_this());
                                    resolver.Later([self, member, text, &resolver] {
                                        auto found = resolver.FindObject(*self->GetGameObject(), text);
                                        if (!found) throw std::runtime_error("no object at '" + text + "'");
                                        (*self).*member = found;
                                    });
                                }});
        return *this;
    }
    // A list of component references, "a;b:Type;c".
    template <typename C>
    ComponentFields& RefList(std::string name, std::vector<std::shared_ptr<C>> T::*member, bool required = false) {
        _type.Fields.push_back({std::move(name), required, [member](Component& c, const std::string& text, BlueprintResolver& resolver) {
                                    auto self = std::static_pointer_cast<T>(c.shared_from_this());
                                    resolver.Later([self, member, text, &resolver] {
                                        auto& list = (*self).*member;
                                        list.clear();
                                        for (const auto& entry : FieldText::SplitList(text))
                                            list.push_back(ResolveComponent<C>(*self, entry, resolver));
                                    });
                                }});
        return *this;
    }
    // Child elements named `element`, each handed over in authored order.
    ComponentFields& Children(std::string element, std::function<void(T&, const pugi::xml_node&, BlueprintResolver&)> apply) {
        _type.Children.push_back({std::move(element), [apply](Component& c, const pugi::xml_node& node, BlueprintResolver& resolver) {
                                      apply(static_cast<T&>(c), node, resolver);
                                  }});
        return *this;
    }
    // Anything else: the attribute text and the resolver.
    ComponentFields& Custom(std::string name, std::function<void(T&, const std::string&, BlueprintResolver&)> apply, bool required = false) {
        _type.Fields.push_back({std::move(name), required, [apply](Component& c, const std::string& text, BlueprintResolver& resolver) {
                                    apply(static_cast<T&>(c), text, resolver);
                                }});
        return *this;
    }

    template <typename V>
    static V ParseValue(const std::string& text) {
        std::optional<V> value;
        if constexpr (std::is_same_v<V, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<V, bool>) {
            value = FieldText::ParseBool(text);
        } else if constexpr (std::is_same_v<V, int>) {
            value = FieldText::ParseInt(text);
        } else if constexpr (std::is_same_v<V, float>) {
            value = FieldText::ParseFloat(text);
        } else if constexpr (std::is_same_v<V, double>) {
            value = FieldText::ParseDouble(text);
        } else if constexpr (std::is_same_v<V, Vector2>) {
            value = FieldText::ParseVector2(text);
        } else if constexpr (std::is_same_v<V, Vector3>) {
            value = FieldText::ParseVector3(text);
        } else if constexpr (std::is_same_v<V, Color>) {
            value = FieldText::ParseColor(text);
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            return FieldText::SplitList(text);
        } else {
            static_assert(sizeof(V) == 0, "no text form for this field type: declare it with Parsed");
        }
        if (!value) throw std::runtime_error("cannot read '" + text + "'");
        return *value;
    }

    template <typename C>
    static std::shared_ptr<C> ResolveComponent(Component& self, const std::string& text, BlueprintResolver& resolver) {
        const auto colon = text.rfind(':');
        const std::string path = colon == std::string::npos ? text : text.substr(0, colon);
        const std::string typeName = colon == std::string::npos ? std::string{} : text.substr(colon + 1);
        auto object = resolver.FindObject(*self.GetGameObject(), path);
        if (!object) throw std::runtime_error("no object at '" + path + "'");
        std::function<bool(const Component&)> is;
        if (!typeName.empty()) {
            is = resolver.TypeTest(typeName);
            if (!is) throw std::runtime_error("unknown component type '" + typeName + "'");
        }
        for (const auto& candidate : object->Components()) {
            if (is && !is(*candidate)) continue;
            if (auto typed = std::dynamic_pointer_cast<C>(candidate)) return typed;
        }
        throw std::runtime_error("no " + (typeName.empty() ? std::string("matching component") : typeName) + " on '" + path + "'");
    }

private:
    ComponentType& _type;
};

// Every component class that blueprints may name, by the name used as its element.
class BlueprintRegistry {
public:
    static BlueprintRegistry& Instance();

    template <typename T>
    ComponentFields<T> Register(std::string name) {
        ComponentType type;
        type.Name = name;
        type.Add = [](GameObject& go) -> std::shared_ptr<Component> { return go.AddComponent<T>(); };
        type.Is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        auto& stored = _types[name];
        stored = std::move(type);
        return ComponentFields<T>(stored);
    }
    const ComponentType* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, ComponentType, std::less<>> _types;
};

} // namespace Engine
