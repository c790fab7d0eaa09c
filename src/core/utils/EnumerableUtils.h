#pragma once

#include "core/utils/EnumUtils.h"
#include "core/utils/Exceptions.h"
#include "core/utils/OrderedMap.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Utils {

namespace Detail {

// Only callables that can be empty (std::function, function pointers) are checked.
template <typename F>
bool IsNullCallable(const F& f) {
    if constexpr (std::is_pointer_v<F>) return f == nullptr;
    else if constexpr (requires {
                           typename F::result_type;
                           static_cast<bool>(f);
                       })
        return !static_cast<bool>(f);
    else return false;
}

template <typename P>
const void* AddressOf(const P& element) {
    if constexpr (std::is_pointer_v<P>) return element;
    else if constexpr (requires { element.get(); }) return element.get();
    else return std::addressof(element);
}

template <typename L>
const auto* ListOf(const L& holder) {
    if constexpr (std::is_pointer_v<L> || requires { holder.get(); }) return holder ? &*holder : nullptr;
    else return &holder;
}

} // namespace Detail

struct EnumerableUtils {
    // Calls action on every element; with an action returning bool, stops at the first false and
    // returns false (true when all passed or there was none).
    template <typename Range, typename F>
    static auto ForEach(const Range& source, F&& action) {
        if (Detail::IsNullCallable(action)) throw Quarvel::Core::Utils::ArgumentNullException("action");
        using Element = decltype(*std::begin(source));
        if constexpr (std::is_same_v<std::invoke_result_t<F&, Element>, bool>) {
            for (const auto& item : source)
                if (!action(item)) return false;
            return true;
        } else {
            for (const auto& item : source) action(item);
        }
    }

    template <typename Range, typename F>
    static auto ForEach(const Range* source, F&& action) {
        if (source == nullptr) throw Quarvel::Core::Utils::ArgumentNullException("source");
        return ForEach(*source, std::forward<F>(action));
    }

    // A new dictionary with the same pairs in the source's order (values copied shallowly).
    template <typename K, typename V>
    static Quarvel::Core::Utils::OrderedMap<K, V> CloneDict(const Quarvel::Core::Utils::OrderedMap<K, V>& source) {
        Quarvel::Core::Utils::OrderedMap<K, V> copy;
        copy.Reserve(source.Size());
        for (const auto& [key, value] : source) copy.Set(key, value);
        return copy;
    }

    // Keys read with EnumUtils::FromStringIgnoreCase; two texts of one member: ArgumentException.
    template <Quarvel::Core::Utils::NamedEnum E, typename Map>
    static auto CastKeyToEnum(const Map& source) {
        using V = std::remove_cvref_t<decltype(std::begin(source)->second)>;
        Quarvel::Core::Utils::OrderedMap<E, V> result;
        for (const auto& [key, value] : source) {
            E member = EnumUtils::FromStringIgnoreCase<E>(key);
            if (!result.TryAdd(member, value))
                throw Quarvel::Core::Utils::ArgumentException("An item with the same key has already been added. Key: " +
                                                              Quarvel::Core::Utils::EnumTraits<E>::ToString(member));
        }
        return result;
    }

    // True when some list of the dictionary holds this very object (missing lists skipped).
    template <typename Map, typename T>
    static bool Contains(const Map& dict, const T* item) {
        for (const auto& entry : dict) {
            const auto* list = Detail::ListOf(entry.second);
            if (list == nullptr) continue;
            for (const auto& element : *list)
                if (Detail::AddressOf(element) == static_cast<const void*>(item)) return true;
        }
        return false;
    }

    // The first element, or the type's default for a missing or empty list.
    template <typename T>
    static T FirstOrDef(const std::vector<T>* source) {
        return source == nullptr || source->empty() ? T{} : source->front();
    }
    template <typename T>
    static T FirstOrDef(const std::vector<T>& source) {
        return FirstOrDef(&source);
    }
};

} // namespace Ostrel::Utils
