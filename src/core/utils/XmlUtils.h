#pragma once

#include "core/utils/DateTime.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"
#include "core/utils/InvariantNumbers.h"
#include "core/utils/OrderedMap.h"
#include "core/utils/TimeDelta.h"
#include "core/utils/TimeUtils.h"
#include "engine/Math.h"

#include <pugixml.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Typed reading and writing of XML values: the one place where stored values get their text
// form. Booleans "True"/"False", numbers in the invariant culture, dates as whole seconds since
// 1970-01-01 00:00, time spans as whole milliseconds, enumeration members by name. A missing or
// unreadable attribute gives the default; a missing required "id" throws.
namespace Ostrel::Utils::XmlUtils {

using Ostrel::State::Common::TimeDelta;
using Quarvel::Core::Utils::DateTime;

// Record contracts: Load fills the record from a node and returns the loaded value (the record
// itself, or a new value for value types); Save writes into an element the caller created.
template <typename T>
concept XmlNodeLoadable = requires(T& record, pugi::xml_node node) {
    record.Load(node);
};
template <typename T>
concept XmlNodeSaveable = requires(const T& record, pugi::xml_node elem) {
    record.Save(elem);
};
template <typename T>
concept XmlNodeSerializable = XmlNodeLoadable<T> && XmlNodeSaveable<T>;

// Thrown when a required text attribute is missing or empty.
class XmlAttributeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --- text forms --------------------------------------------------------------------------------

// Reads "yyyy-MM-dd HH-mm" or "yyyy-MM-dd" exactly.
std::optional<DateTime> ParseDateText(std::string_view text);
bool ParseBoolText(std::string_view text, bool& result);
bool ParseDateTimeText(std::string_view text, DateTime& result);
bool ParseTimeDeltaText(std::string_view text, TimeDelta& result);

// The reading of one attribute text as T; false (and result = T{}) when it does not parse.
template <typename T>
bool TryParseText(std::string_view text, T& result) {
    using Quarvel::Core::Utils::TryParseNumber;
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBoolText(text, result);
    } else if constexpr (std::is_same_v<T, std::string>) {
        result = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ParseDateTimeText(text, result);
    } else if constexpr (std::is_same_v<T, TimeDelta>) {
        return ParseTimeDeltaText(text, result);
    } else if constexpr (Quarvel::Core::Utils::NamedEnum<T>) {
        return Quarvel::Core::Utils::EnumTraits<T>::TryParse(text, result, true);
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) {
            return TryParseNumber(text, result);
        } else {
            double value = 0;
            bool ok = TryParseNumber(text, value);
            result = static_cast<T>(value);
            return ok;
        }
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t value = 0;
        result = 0;
        if (!TryParseNumber(text, value) || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        result = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t value = 0;
        result = 0;
        if (!TryParseNumber(text, value) || value > std::numeric_limits<T>::max()) return false;
        result = static_cast<T>(value);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no XML text form for this type");
    }
}

// The written text form of a value; other types through their display text.
template <typename T>
std::string ToAttrText(const T& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<D, DateTime>) {
        return Quarvel::Core::Utils::NumberToString(TimeUtils::ConvertToUnixTimestamp(value));
    } else if constexpr (std::is_same_v<D, TimeDelta>) {
        return Quarvel::Core::Utils::NumberToString(value.MsLong());
    } else if constexpr (Quarvel::Core::Utils::NamedEnum<D>) {
        return Quarvel::Core::Utils::EnumTraits<D>::ToString(value);
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        return Quarvel::Core::Utils::NumberToString(value);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D> && !std::is_same_v<D, char>) {
        return Quarvel::Core::Utils::NumberToString(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<D> && !std::is_same_v<D, char>) {
        return Quarvel::Core::Utils::NumberToString(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return Quarvel::Core::Utils::ToText(value);
    }
}

// --- attribute reading ---------------------------------------------------------------------------

bool HasAttrValue(pugi::xml_node node, const char* name);

template <typename T>
bool TryGetAttrValue(pugi::xml_node node, const char* name, T& result) {
    result = T{};
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return false;
    if (!TryParseText(attr.value(), result)) {
        result = T{};
        return false;
    }
    return true;
}

template <typename T>
T GetAttrValue(pugi::xml_node node, const char* name, T def) {
    T result{};
    return TryGetAttrValue(node, name, result) ? result : def;
}

inline std::string GetAttrValue(pugi::xml_node node, const char* name, const char* def) {
    return GetAttrValue<std::string>(node, name, std::string(def));
}

template <Quarvel::Core::Utils::NamedEnum E>
std::optional<E> GetAttrValue(pugi::xml_node node, const char* name, std::optional<E> def) {
    E result{};
    return TryGetAttrValue(node, name, result) ? std::optional<E>(result) : def;
}

// The attribute's text when present and not empty; otherwise throws XmlAttributeException.
std::string GetNotEmptyStringAttr(pugi::xml_node node, const char* name);

// --- attribute writing ---------------------------------------------------------------------------

// Sets the attribute as the last one of the element, replacing one of the same name.
void SetAttrText(pugi::xml_node elem, const char* name, std::string_view text);

template <typename T>
void AddAttrValue(pugi::xml_node elem, const char* name, const T& value) {
    SetAttrText(elem, name, ToAttrText(value));
}

// When the attribute exists and parses as T, replaces its text by mapFunc(old value) in place.
template <typename T, typename F>
    requires std::invocable<F, T>
bool TryChangeAttr(pugi::xml_node node, const char* name, F&& mapFunc) {
    pugi::xml_attribute attr = node.attribute(name);
    T value{};
    if (!attr || !TryParseText(attr.value(), value)) return false;
    attr.set_value(ToAttrText(static_cast<T>(std::forward<F>(mapFunc)(value))).c_str());
    return true;
}

// --- child elements --------------------------------------------------------------------------------

// Throws ArgumentNullException(paramName) for a null node.
void RequireNode(pugi::xml_node node, const char* paramName = "node");

// The first element child named `name`; a null node when there is none or parent is null.
pugi::xml_node SelectSingleNode(pugi::xml_node parent, const char* name);
pugi::xml_node SelectSingleNode(pugi::xml_node parent, const char* parentName, const char* name);
pugi::xml_node AddNewChild(pugi::xml_node parent, const char* name);
Engine::Vector2 CreateVectorFromNode(pugi::xml_node node);

// Calls f on every element child of `node` named `name`, in document order.
template <typename F>
void ForEachChild(pugi::xml_node node, const char* name, F&& f) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) f(child);
}

namespace Detail {

template <typename P>
constexpr bool IsPointerLike = !XmlNodeLoadable<P> && !XmlNodeSaveable<P> && requires(const P& p) {
    static_cast<bool>(p);
    *p;
};

template <typename P>
bool IsNullRecord(const P& record) {
    if constexpr (IsPointerLike<P>) return !static_cast<bool>(record);
    else return false;
}

// Loads a record held by value (taking Load's result) or through a pointer.
template <typename P>
void LoadRecord(P& record, pugi::xml_node node) {
    if constexpr (XmlNodeLoadable<P>) {
        if constexpr (std::is_lvalue_reference_v<decltype(record.Load(node))>) record.Load(node);
        else record = static_cast<P>(record.Load(node));
    } else {
        record->Load(node);
    }
}

template <typename P>
void SaveRecord(const P& record, pugi::xml_node elem) {
    if constexpr (XmlNodeSaveable<P>) record.Save(elem);
    else if (record) record->Save(elem);
}

template <typename P>
constexpr bool IsRecordLike = XmlNodeLoadable<P> || XmlNodeSaveable<P> || IsPointerLike<P>;

} // namespace Detail

// Creates the child, lets record.Save fill it; a throwing Save leaves no child behind.
template <typename R>
void SaveToNewChild(pugi::xml_node parent, const char* name, const R& record) {
    RequireNode(parent, "parent");
    pugi::xml_node child = parent.append_child(name);
    try {
        Detail::SaveRecord(record, child);
    } catch (...) {
        parent.remove_child(child);
        throw;
    }
}

// The record loaded from the first child `name`; `init` unchanged when there is none (or when
// `init` is a null pointer).
template <typename R>
    requires(!std::invocable<R, pugi::xml_node>)
R LoadFromXPath(pugi::xml_node parent, const char* name, R init) {
    RequireNode(parent, "parent");
    pugi::xml_node child = SelectSingleNode(parent, name);
    if (child && !Detail::IsNullRecord(init)) Detail::LoadRecord(init, child);
    return init;
}

// The factory's result for the first child `name` (a null node when there is none).
template <typename F>
    requires std::invocable<F, pugi::xml_node>
auto LoadFromXPath(pugi::xml_node parent, const char* name, F&& factory) {
    RequireNode(parent, "parent");
    return std::forward<F>(factory)(SelectSingleNode(parent, name));
}

// Looks in every child `parentName` for its first child `name`; the last one found is used.
template <typename R>
R LoadFromXPath(pugi::xml_node parent, const char* parentName, const char* name, R init) {
    RequireNode(parent, "parent");
    pugi::xml_node found;
    ForEachChild(parent, parentName, [&](pugi::xml_node holder) {
        if (pugi::xml_node child = SelectSingleNode(holder, name)) found = child;
    });
    if (found && !Detail::IsNullRecord(init)) Detail::LoadRecord(init, found);
    return init;
}

// Like LoadFromXPath with the child found by an XPath query (a malformed query throws).
template <typename R>
R LoadFromXPathStrict(pugi::xml_node parent, const char* xpath, R init) {
    RequireNode(parent, "parent");
    pugi::xml_node child = parent.select_node(xpath).node();
    if (child && !Detail::IsNullRecord(init)) Detail::LoadRecord(init, child);
    return init;
}

// --- lists -------------------------------------------------------------------------------------------

// Numbers: one entry per child `name`, its attribute `attrName` or attrDef.
template <typename T>
    requires std::is_arithmetic_v<T> std::vector<T> LoadNodeList(pugi::xml_node node, const char* name, const char* attrName, T attrDef) {
        RequireNode(node);
        std::vector<T> list;
        ForEachChild(node, name, [&](pugi::xml_node child) { list.push_back(GetAttrValue(child, attrName, attrDef)); });
        return list;
    }

// Texts: each child must carry a non-empty `attrName`.
std::vector<std::string> LoadNodeList(pugi::xml_node node, const char* name, const char* attrName);

// Records: factory(number loaded so far) gives a record (value or pointer); a null pointer skips the child.
template <typename F>
    requires std::invocable<F, int>
auto LoadNodeList(pugi::xml_node node, const char* name, F&& factory) {
    RequireNode(node);
    using P = std::remove_cvref_t<std::invoke_result_t<F, int>>;
    std::vector<P> list;
    ForEachChild(node, name, [&](pugi::xml_node child) {
        P record = factory(static_cast<int>(list.size()));
        if (Detail::IsNullRecord(record)) return;
        Detail::LoadRecord(record, child);
        list.push_back(std::move(record));
    });
    return list;
}

// factory(child) per child; a null pointer result is skipped.
template <typename F>
    requires std::invocable<F, pugi::xml_node>
auto LoadNodeRawList(pugi::xml_node node, const char* name, F&& factory) {
    RequireNode(node);
    using P = std::remove_cvref_t<std::invoke_result_t<F, pugi::xml_node>>;
    std::vector<P> list;
    ForEachChild(node, name, [&](pugi::xml_node child) {
        P value = factory(child);
        if (!Detail::IsNullRecord(value)) list.push_back(std::move(value));
    });
    return list;
}

// The same loaders reading only the children of the first child `parentName` (empty without one).
template <typename T>
    requires std::is_arithmetic_v<T> std::vector<T> LoadNodeList(pugi::xml_node node, const char* parentName, const char* name, const char* attrName,
                                                                 T attrDef) {
        RequireNode(node);
        pugi::xml_node holder = SelectSingleNode(node, parentName);
        return holder ? LoadNodeList(holder, name, attrName, attrDef) : std::vector<T>{};
    }

std::vector<std::string> LoadNodeList(pugi::xml_node node, const char* parentName, const char* name, const char* attrName);

template <typename F>
    requires std::invocable<F, int>
auto LoadNodeList(pugi::xml_node node, const char* parentName, const char* name, F&& factory) {
    RequireNode(node);
    pugi::xml_node holder = SelectSingleNode(node, parentName);
    using P = std::remove_cvref_t<std::invoke_result_t<F, int>>;
    return holder ? LoadNodeList(holder, name, std::forward<F>(factory)) : std::vector<P>{};
}

template <typename F>
    requires std::invocable<F, pugi::xml_node>
auto LoadNodeRawList(pugi::xml_node node, const char* parentName, const char* name, F&& factory) {
    RequireNode(node);
    pugi::xml_node holder = SelectSingleNode(node, parentName);
    using P = std::remove_cvref_t<std::invoke_result_t<F, pugi::xml_node>>;
    return holder ? LoadNodeRawList(holder, name, std::forward<F>(factory)) : std::vector<P>{};
}

// Plain values: one child `name` per entry with the single attribute `attrName`.
template <typename Range>
    requires(!Detail::IsRecordLike<std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>>)
void SaveNodeList(pugi::xml_node elem, const char* name, const char* attrName, const Range& values) {
    RequireNode(elem, "elem");
    for (const auto& value : values) AddAttrValue(elem.append_child(name), attrName, value);
}

// Records: one child `name` per record, filled by its Save.
template <typename Range>
void SaveNodeList(pugi::xml_node elem, const char* name, const Range& records) {
    RequireNode(elem, "elem");
    for (const auto& record : records) Detail::SaveRecord(record, elem.append_child(name));
}

// --- dictionaries ------------------------------------------------------------------------------------
// Each entry is a child `name` whose required attribute "id" is the key; a later child with the
// same key replaces the earlier entry and keeps its position.

template <typename V>
using Dict = Quarvel::Core::Utils::OrderedMap<std::string, V>;

// Plain values: the attribute "value" of each child, or def.
template <typename T>
    requires(!std::invocable<T, const std::string&> && !std::invocable<T, const std::string&, int>)
Dict<T> LoadNodeDict(pugi::xml_node node, const char* name, T def) {
    RequireNode(node);
    Dict<T> dict;
    ForEachChild(node, name, [&](pugi::xml_node child) {
        std::string key = GetNotEmptyStringAttr(child, "id");
        dict.Set(key, GetAttrValue(child, "value", def));
    });
    return dict;
}

inline Dict<std::string> LoadNodeDict(pugi::xml_node node, const char* name, const char* def) {
    return LoadNodeDict<std::string>(node, name, std::string(def));
}

// Records: factory(key) — or factory(key, entries so far) — gives the record, loaded from the child.
template <typename F>
    requires(std::invocable<F, const std::string&> || std::invocable<F, const std::string&, int>)
auto LoadNodeDict(pugi::xml_node node, const char* name, F&& factory) {
    RequireNode(node);
    auto make = [&](const std::string& key, int count) {
        if constexpr (std::invocable<F, const std::string&, int>) return factory(key, count);
        else return factory(key);
    };
    using P = std::remove_cvref_t<decltype(make(std::string{}, 0))>;
    Dict<P> dict;
    ForEachChild(node, name, [&](pugi::xml_node child) {
        std::string key = GetNotEmptyStringAttr(child, "id");
        P record = make(key, static_cast<int>(dict.Size()));
        if (Detail::IsNullRecord(record)) return;
        Detail::LoadRecord(record, child);
        dict.Set(key, std::move(record));
    });
    return dict;
}

// Either form inside the first child `parentName` (empty without one).
template <typename T>
auto LoadNodeDict(pugi::xml_node node, const char* parentName, const char* name, T defOrFactory) {
    RequireNode(node);
    pugi::xml_node holder = SelectSingleNode(node, parentName);
    using Result = decltype(LoadNodeDict(holder, name, defOrFactory));
    return holder ? LoadNodeDict(holder, name, std::move(defOrFactory)) : Result{};
}

// Keyed by an enumeration: the required attribute "type", made upper case and matched exactly
// against the member names (no member: ArgumentException); factory(type as written).
template <Quarvel::Core::Utils::NamedEnum E, typename F>
    requires std::invocable<F, const std::string&>
auto LoadNodeEnumDict(pugi::xml_node node, const char* parentName, const char* name, F&& factory) {
    RequireNode(node);
    using P = std::remove_cvref_t<std::invoke_result_t<F, const std::string&>>;
    Quarvel::Core::Utils::OrderedMap<E, P> dict;
    pugi::xml_node holder = SelectSingleNode(node, parentName);
    if (!holder) return dict;
    ForEachChild(holder, name, [&](pugi::xml_node child) {
        std::string type = GetNotEmptyStringAttr(child, "type");
        std::string upper = type;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        auto key = Quarvel::Core::Utils::EnumTraits<E>::TryParseExact(upper);
        if (!key)
            throw Quarvel::Core::Utils::ArgumentException("Requested value '" + upper + "' was not found in " +
                                                          std::string(Quarvel::Core::Utils::EnumTraits<E>::FullName()) + ".");
        P record = factory(type);
        if (Detail::IsNullRecord(record)) return;
        Detail::LoadRecord(record, child);
        dict.Set(*key, std::move(record));
    });
    return dict;
}

// One child `name` per entry in the dictionary's order: "id" first, then "value" for plain
// values or whatever the record's Save writes.
template <typename Map>
void SaveNodeDict(pugi::xml_node elem, const char* name, const Map& dict) {
    RequireNode(elem, "elem");
    for (const auto& [key, value] : dict) {
        pugi::xml_node child = elem.append_child(name);
        AddAttrValue(child, "id", key);
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (Detail::IsRecordLike<V>) Detail::SaveRecord(value, child);
        else AddAttrValue(child, "value", value);
    }
}

// --- documents -----------------------------------------------------------------------------------------

using XmlDocumentPtr = std::unique_ptr<pugi::xml_document>;

// The persistent data folder joined with the file name.
std::filesystem::path XmlDocumentPathFromName(const std::string& name);
// Parses text with comments dropped; null when it is not well-formed (one root element).
XmlDocumentPtr TextToXmlDocument(std::string_view text);
// The same, never throwing.
XmlDocumentPtr LoadXmlDocumentFromText(std::string_view text) noexcept;
// The document as UTF-8 text with a declaration, indented.
std::string XmlDocumentToString(const pugi::xml_document& doc);
// Writes the document to the stream; false when the stream failed.
bool WriteXmlDocument(const pugi::xml_document& doc, std::ostream& out);

} // namespace Ostrel::Utils::XmlUtils
