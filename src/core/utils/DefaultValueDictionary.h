#pragma once

#include "core/utils/Exceptions.h"
#include "core/utils/OrderedMap.h"

#include <functional>
#include <utility>

namespace Quarvel::Utils {

// A dictionary that makes a value for a missing key on first read and keeps it.
template <typename TKey, typename TValue>
class DefaultValueDictionary : public Quarvel::Core::Utils::OrderedMap<TKey, TValue> {
public:
    explicit DefaultValueDictionary(std::function<TValue()> getDefaultValue) : _getDefaultValue(std::move(getDefaultValue)) {
        if (!_getDefaultValue) throw Quarvel::Core::Utils::ArgumentNullException("getDefaultValue");
    }

    // The stored value; a missing key gets the factory's value, stored under the key.
    TValue& Get(const TKey& key) {
        if (TValue* found = this->Find(key)) return *found;
        return Base::Set(key, _getDefaultValue());
    }
    TValue& operator[](const TKey& key) { return Get(key); }

private:
    using Base = Quarvel::Core::Utils::OrderedMap<TKey, TValue>;
    std::function<TValue()> _getDefaultValue;
};

} // namespace Quarvel::Utils
