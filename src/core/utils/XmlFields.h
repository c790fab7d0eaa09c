#pragma once

#include "core/utils/XmlUtils.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A record lists its stored fields once, in a function template over a field visitor:
//
//     template <typename Self, typename Fields>
//     static void Describe(Self& self, Fields& fields) {
//         fields.Attr("count", self.Count, 0);
//         fields.Child("unlimited", self.UnlimitedTimer);
//     }
//
// FieldLoader reads the element into the fields, FieldSaver writes the fields in the order
// listed, so a name cannot differ between the two directions.
namespace Ostrel::Utils::XmlUtils {

namespace Detail {
// `absent` is the value a missing field takes: a value, or a function that makes one.
template <typename T, typename A>
T AbsentValue(A&& absent) {
    if constexpr (std::is_invocable_v<A>) {
        return T(std::forward<A>(absent)());
    } else {
        return T(std::forward<A>(absent));
    }
}
} // namespace Detail

class FieldLoader {
public:
    explicit FieldLoader(pugi::xml_node node) : _node(node) {}

    // An attribute; missing, the field keeps its value.
    template <typename T>
    void Attr(const char* name, T& field) const {
        field = GetAttrValue<T>(_node, name, field);
    }
    // An attribute; missing, the field takes `absent`.
    template <typename T, typename A>
    void Attr(const char* name, T& field, A&& absent) const {
        field = GetAttrValue<T>(_node, name, Detail::AbsentValue<T>(std::forward<A>(absent)));
    }
    // An attribute that is written only when `written` says so of its value (by default, when
    // it differs from `absent`).
    template <typename T, typename A>
    void SparseAttr(const char* name, T& field, A&& absent) const {
        Attr(name, field, std::forward<A>(absent));
    }
    template <typename T, typename A, typename W>
    void SparseAttr(const char* name, T& field, A&& absent, W&&) const {
        Attr(name, field, std::forward<A>(absent));
    }
    // A record in a child element; missing, the field keeps its value.
    template <typename R>
    void Child(const char* name, R& field) const {
        field = LoadFromXPath(_node, name, field);
    }
    // A record in a child element; missing, the field takes `absent`.
    template <typename R, typename A>
    void Child(const char* name, R& field, A&& absent) const {
        field = LoadFromXPath(_node, name, Detail::AbsentValue<R>(std::forward<A>(absent)));
    }
    // A record whose attributes share this element.
    template <typename R>
    void Inline(R& record) const {
        record.Load(_node);
    }
    // One child element per entry; `make` builds an entry from its key (records) or is the
    // value a missing entry value takes (plain values).
    template <typename D, typename M>
    void Dict(const char* name, D& dict, M&& make) const {
        if constexpr (std::is_invocable_v<M, const std::string&>) {
            dict = LoadNodeDict(_node, name, std::forward<M>(make));
        } else {
            dict = LoadNodeDict<typename D::mapped_type>(_node, name, typename D::mapped_type(std::forward<M>(make)));
        }
    }
    // One child element per item; `make` builds an item from its index.
    template <typename L, typename M>
    void List(const char* name, L& list, M&& make) const {
        list = LoadNodeList(_node, name, std::forward<M>(make));
    }
    // One child element per text, the text in the attribute `attrName`.
    void List(const char* name, const char* attrName, std::vector<std::string>& list) const { list = LoadNodeList(_node, name, attrName); }

private:
    pugi::xml_node _node;
};

class FieldSaver {
public:
    explicit FieldSaver(pugi::xml_node elem) : _elem(elem) {}

    template <typename T>
    void Attr(const char* name, const T& field) const {
        AddAttrValue(_elem, name, field);
    }
    template <typename T, typename A>
    void Attr(const char* name, const T& field, A&&) const {
        AddAttrValue(_elem, name, field);
    }
    template <typename T, typename A>
    void SparseAttr(const char* name, const T& field, A&& absent) const {
        if (!(field == Detail::AbsentValue<T>(std::forward<A>(absent)))) AddAttrValue(_elem, name, field);
    }
    template <typename T, typename A, typename W>
    void SparseAttr(const char* name, const T& field, A&&, W&& written) const {
        if (written(field)) AddAttrValue(_elem, name, field);
    }
    template <typename R>
    void Child(const char* name, const R& field) const {
        SaveToNewChild(_elem, name, field);
    }
    template <typename R, typename A>
    void Child(const char* name, const R& field, A&&) const {
        SaveToNewChild(_elem, name, field);
    }
    template <typename R>
    void Inline(const R& record) const {
        record.Save(_elem);
    }
    template <typename D, typename M>
    void Dict(const char* name, const D& dict, M&&) const {
        SaveNodeDict(_elem, name, dict);
    }
    template <typename L, typename M>
    void List(const char* name, const L& list, M&&) const {
        SaveNodeList(_elem, name, list);
    }
    void List(const char* name, const char* attrName, const std::vector<std::string>& list) const { SaveNodeList(_elem, name, attrName, list); }

private:
    pugi::xml_node _elem;
};

// The two directions of a record's Describe.
template <typename R>
R& LoadFields(R& record, pugi::xml_node node) {
    FieldLoader fields(node);
    R::Describe(record, fields);
    return record;
}
template <typename R>
void SaveFields(const R& record, pugi::xml_node elem) {
    FieldSaver fields(elem);
    R::Describe(record, fields);
}

} // namespace Ostrel::Utils::XmlUtils
