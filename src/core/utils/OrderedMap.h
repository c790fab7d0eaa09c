#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quarvel::Core::Utils {

// A dictionary that enumerates in the order keys were first added. Setting an existing key
// replaces its value and keeps its position; erasing closes the gap. Keys must not be changed
// through the iterators.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Set(item.first, item.second);
    }

    std::size_t Size() const { return _entries.size(); }
    std::size_t size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool empty() const { return _entries.empty(); }
    void Reserve(std::size_t n) {
        _entries.reserve(n);
        _index.reserve(n);
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    // Adds or replaces; returns the stored value.
    template <typename VV>
    V& Set(const K& key, VV&& value) {
        auto found = _index.find(key);
        if (found != _index.end()) {
            V& slot = _entries[found->second].second;
            slot = std::forward<VV>(value);
            return slot;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::forward<VV>(value));
        return _entries.back().second;
    }

    // Adds only when the key is new; false when it was present (the value is left alone).
    template <typename VV>
    bool TryAdd(const K& key, VV&& value) {
        if (Contains(key)) return false;
        Set(key, std::forward<VV>(value));
        return true;
    }

    // The value of the key, default-constructed and added at the end when missing.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return Set(key, V{});
    }

    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }
    std::size_t count(const K& key) const { return Contains(key) ? 1 : 0; }

    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        return false;
    }

    V& At(const K& key) {
        if (V* found = Find(key)) return *found;
        throw std::out_of_range("OrderedMap.At: key not found");
    }
    const V& At(const K& key) const {
        if (const V* found = Find(key)) return *found;
        throw std::out_of_range("OrderedMap.At: key not found");
    }

    bool Erase(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        std::size_t position = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    const value_type& EntryAt(std::size_t position) const { return _entries.at(position); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Same pairs in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> _index;
};

} // namespace Quarvel::Core::Utils
