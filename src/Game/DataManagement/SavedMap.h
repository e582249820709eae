#pragma once

#include <algorithm>
#include <list>

namespace DataManagement {

/// A small map that keeps the order in which its keys came. A reference to a value is good until that value is erased.
template <class Key, class Value>
class SavedMap final {
public:
    /// Null when there is none.
    Value* Find(const Key& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<SavedMap*>(this)->Find(key); }
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    void erase(Key key) {
        entries.remove_if([&](const Entry& entry) { return entry.first == key; });
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using Entry = std::pair<Key, Value>;

    std::list<Entry> entries;
};

}  // namespace DataManagement
