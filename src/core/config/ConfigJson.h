#pragma once

#include "core/utils/EnumTraits.h"
#include "core/utils/OrderedMap.h"
#include "engine/Math.h"
#include "engine/resources/Resources.h"
#include "meta/LevelId.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quarvel::Configs {

// A field of an authored record that cannot be read. The message names the field as a path
// from the record's root ("levels[2].Goals.CallsCount") and quotes the value.
class ConfigFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Json {

using nlohmann::json;

// Short text of a value for messages.
std::string Describe(const json& value);
[[noreturn]] void Fail(const std::string& path, const std::string& problem, const json& value);
std::string Member(const std::string& path, std::string_view name);
std::string Element(const std::string& path, std::size_t index);

template <typename T>
concept ReadableRecord = requires(T& record, const class FieldReader& reader) {
    record.ReadFields(reader);
};
template <typename T>
concept WritableRecord = requires(const T& record, json& out) {
    record.WriteFields(out);
};

// Scalars also accept their text form, because sheet exports hold every cell as text; an empty
// text is handled by FieldReader as "not given".
void Read(const json& value, bool& out, const std::string& path);
void Read(const json& value, std::int32_t& out, const std::string& path);
void Read(const json& value, std::int64_t& out, const std::string& path);
void Read(const json& value, std::uint64_t& out, const std::string& path);
void Read(const json& value, float& out, const std::string& path);
void Read(const json& value, std::string& out, const std::string& path);
// A (min, max) pair: [min, max], {"x": min, "y": max} or the text "min;max".
void Read(const json& value, Engine::Vector2& out, const std::string& path);
// {"region": r, "location": l, "level": n} or the 0-based text "r-l-n".
void Read(const json& value, State::Common::LevelId& out, const std::string& path);

// Declared ahead so that the containers below find each other's forms.
template <Core::Utils::NamedEnum E>
void Read(const json& value, E& out, const std::string& path);
template <ReadableRecord T>
void Read(const json& value, T& out, const std::string& path);
template <typename T>
void Read(const json& value, std::vector<T>& out, const std::string& path);
template <typename T>
void Read(const json& value, std::optional<T>& out, const std::string& path);
template <typename T>
void Read(const json& value, std::shared_ptr<T>& out, const std::string& path);
template <typename K, typename V>
void Read(const json& value, Core::Utils::OrderedMap<K, V>& out, const std::string& path);

// A member name (any letter case) or a member's number.
template <Core::Utils::NamedEnum E>
void Read(const json& value, E& out, const std::string& path) {
    using Traits = Core::Utils::EnumTraits<E>;
    if (value.is_string()) {
        if (auto parsed = Traits::TryParse(value.get<std::string>(), false)) {
            out = *parsed;
            return;
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        for (const auto& member : Traits::Members()) {
            if (static_cast<std::int64_t>(member.Value) == number) {
                out = member.Value;
                return;
            }
        }
    }
    Fail(path, "unknown " + std::string(Traits::FullName()) + " member", value);
}

template <typename T>
void Read(const json& value, std::vector<T>& out, const std::string& path) {
    if (!value.is_array()) Fail(path, "expected a list", value);
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        Read(value[i], item, Element(path, i));
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <typename T>
void Read(const json& value, std::optional<T>& out, const std::string& path) {
    T item{};
    Read(value, item, path);
    out = std::move(item);
}

// Rows shared by pointer (the records hand out the same row objects to several readers).
template <typename T>
void Read(const json& value, std::shared_ptr<T>& out, const std::string& path) {
    auto item = std::make_shared<T>();
    Read(value, *item, path);
    out = std::move(item);
}

// A dictionary stored as a JSON object; keys are read as K from their text.
template <typename K, typename V>
void Read(const json& value, Core::Utils::OrderedMap<K, V>& out, const std::string& path) {
    if (!value.is_object()) Fail(path, "expected an object", value);
    Core::Utils::OrderedMap<K, V> map;
    for (auto it = value.begin(); it != value.end(); ++it) {
        K key{};
        Read(json(it.key()), key, Member(path, it.key()));
        V item{};
        Read(it.value(), item, Member(path, it.key()));
        if (!map.TryAdd(key, std::move(item))) Fail(Member(path, it.key()), "duplicate key", json(it.key()));
    }
    out = std::move(map);
}

// The fields of one JSON object, each read into a record field.
class FieldReader {
public:
    FieldReader(const json& object, std::string path) : _object(object), _path(std::move(path)) {}

    const json* Find(std::string_view name) const;
    std::string PathOf(std::string_view name) const { return Member(_path, name); }
    const std::string& Path() const { return _path; }

    // Absent, null or an empty text keeps the field's default (a text field takes the empty text).
    template <typename T>
    void Optional(std::string_view name, T& out) const {
        const json* value = Find(name);
        if (!value || value->is_null()) return;
        if constexpr (!std::is_same_v<T, std::string>) {
            if (value->is_string() && value->get_ref<const std::string&>().empty()) return;
        }
        Read(*value, out, PathOf(name));
    }

    template <typename T>
    void Required(std::string_view name, T& out) const {
        const json* value = Find(name);
        if (!value || value->is_null()) Fail(PathOf(name), "missing field", json());
        Read(*value, out, PathOf(name));
    }

    // A reference to another asset by its resource path; the asset is loaded through the store,
    // so every reference to one path shares one object. A path that leads nowhere fails.
    template <typename A>
    void AssetRef(std::string_view name, std::shared_ptr<A>& out, bool required) const {
        const json* value = Find(name);
        if (!value || value->is_null() || (value->is_string() && value->get_ref<const std::string&>().empty())) {
            if (required) Fail(PathOf(name), "missing asset reference", json());
            return;
        }
        if (!value->is_string()) Fail(PathOf(name), "expected a resource path", *value);
        auto asset = Engine::Resources::Load<A>(value->get<std::string>());
        if (!asset) Fail(PathOf(name), "no asset at this path", *value);
        out = std::move(asset);
    }

private:
    const json& _object;
    std::string _path;
};

template <ReadableRecord T>
void Read(const json& value, T& out, const std::string& path) {
    if (!value.is_object()) Fail(path, "expected an object", value);
    out.ReadFields(FieldReader(value, path));
}

// Writing: the inverse forms.
inline json Write(bool value) { return value; }
inline json Write(std::int32_t value) { return value; }
inline json Write(std::int64_t value) { return value; }
inline json Write(std::uint64_t value) { return value; }
inline json Write(float value) { return value; }
inline json Write(const std::string& value) { return value; }
json Write(const Engine::Vector2& value);
json Write(const State::Common::LevelId& value);

template <Core::Utils::NamedEnum E>
json Write(E value);
template <WritableRecord T>
json Write(const T& record);
template <typename T>
json Write(const std::shared_ptr<T>& item);
template <typename T>
json Write(const std::vector<T>& items);
template <typename T>
json Write(const std::optional<T>& item);

template <Core::Utils::NamedEnum E>
json Write(E value) {
    return Core::Utils::EnumTraits<E>::ToString(value);
}

template <WritableRecord T>
json Write(const T& record) {
    json out = json::object();
    record.WriteFields(out);
    return out;
}

template <typename T>
json Write(const std::shared_ptr<T>& item) {
    return item ? Write(*item) : json();
}

template <typename T>
json Write(const std::vector<T>& items) {
    json out = json::array();
    for (const auto& item : items) out.push_back(Write(item));
    return out;
}

template <typename T>
json Write(const std::optional<T>& item) {
    return item ? Write(*item) : json();
}

// The writing side of a record's field list: the same calls as FieldReader, each writing its
// member in the order called. Absent values (an empty optional or pointer) are written as null.
class FieldWriter {
public:
    explicit FieldWriter(json& out) : _out(out) {}

    template <typename T>
    void Optional(std::string_view name, const T& field) const {
        _out[std::string(name)] = Write(field);
    }
    template <typename T>
    void Required(std::string_view name, const T& field) const {
        _out[std::string(name)] = Write(field);
    }
    template <typename A>
    void AssetRef(std::string_view name, const std::shared_ptr<A>& field, bool) const {
        _out[std::string(name)] = field ? json(field->ResourcePath()) : json();
    }

private:
    json& _out;
};

// A record's ReadFields and WriteFields over its one field list, `Describe(self, fields)`.
template <typename R>
void ReadDescribed(R& record, const FieldReader& reader) {
    R::Describe(record, reader);
}
template <typename R>
void WriteDescribed(const R& record, json& out) {
    const FieldWriter writer(out);
    R::Describe(record, writer);
}

} // namespace Json
} // namespace Quarvel::Configs
