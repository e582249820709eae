#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Prelude.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace DataManagement {

/// Carries an object to or from JSON. A stored class lists its members once, in their stored order:
///
///     void LifeData::Members(Archive& archive) { archive("lastUpdated", lastUpdated); }
///
/// In reading, a member that is missing keeps its value. So does one that cannot be read: of the wrong shape, past
/// what its type holds, or null where nothing writes null; the members beside it are read all the same. A map's entry
/// or a list's element that cannot be read is left out, and the others are read. Null stands for none only in what
/// can hold none, and in a member that `OrNull` stores. A whole number is brought into 0 to `CountReach` unless its
/// member says otherwise.
class Archive final {
public:
    template <class T>
    static Json ToJson(T& object) {
        return Write(object);
    }
    /// Throws for a document that is not an object. Returns what it could not read, one line for each member, entry or
    /// element.
    template <class T>
    static std::vector<std::string> FromJson(const Json& json, T& object) {
        const Restoring outerDropped(dropped, {});
        const Restoring outerReach(reach, {0, CountReach});
        if (!json.is_object()) {
            Fail("the record is no object");
        }
        ReadValue(json, object);
        return std::move(dropped);
    }

    template <class T>
    Archive& operator()(const char* name, T& member) {
        if (written) {
            (*written)[name] = Write(member);
        } else if (const auto found = read->find(name); found != read->end()) {
            Field(name, *found, member);
        }
        return *this;
    }

    /// For a text or list that is stored as null while it is empty.
    template <class T>
    Archive& OrNull(const char* name, T& member) {
        std::optional<int> null;
        if (written) {
            return member.empty() ? (*this)(name, null) : (*this)(name, member);
        }
        if (const auto found = read->find(name); found != read->end() && !found->is_null()) {
            Field(name, *found, member);
        }
        return *this;
    }

    /// For whole numbers, alone or in a map or a list, that may lie outside 0 to `CountReach`.
    template <class T>
    Archive& Within(int low, int high, const char* name, T& member) {
        const Restoring outer(reach, {low, high});
        return (*this)(name, member);
    }

    /// For a value that follows from the others: it is written and never read.
    Archive& Derived(const char* name, int value) { return written ? (*this)(name, value) : *this; }

private:
    Archive(Json* target, const Json* source) : written(target), read(source) {}

    /// Gives a variable a value for as long as it lives, however that ends.
    template <class T>
    class Restoring final {
    public:
        Restoring(T& variable, T value) : variable(variable), outer(std::exchange(variable, std::move(value))) {}
        Restoring(const Restoring&) = delete;
        ~Restoring() { variable = std::move(outer); }

    private:
        T& variable;
        T outer;
    };

    template <class T>
    static constexpr bool HasMembers = requires(T& object, Archive& archive) { object.Members(archive); };
    template <class T>
    static constexpr bool IsNullable = requires(T& holder) { holder.reset(); };

    static Json Write(float value);
    static Json Write(const DateTime& value) { return value.ToIso(); }
    static Json Write(std::string& value) { return value; }

    template <class Key, class Value>
    static Json Write(SavedMap<Key, Value>& map) {
        Json json = Json::object();
        for (auto& [key, value] : map) {
            json[KeyText(key)] = Write(value);
        }
        return json;
    }

    template <class T>
        requires(!std::same_as<T, DateTime>)
    static Json Write(T& value) {
        if constexpr (HasMembers<T>) {
            Json json = Json::object();
            Archive archive(&json, nullptr);
            value.Members(archive);
            return json;
        } else if constexpr (IsNullable<T>) {
            return value ? Write(*value) : Json();
        } else if constexpr (std::ranges::range<T>) {
            Json json = Json::array();
            for (auto& element : value) {
                json.push_back(Write(element));
            }
            return json;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }

    /// Reads a member or a slot of an array; one that cannot be read keeps the value it had, and is noted.
    template <class T>
    static void Field(std::string_view name, const Json& json, T& value) {
        Entry(name, [&] {
            T read = value;
            Read(json, read);
            value = std::move(read);
        });
    }

    template <class T>
    static void Read(const Json& json, T& value) {
        if (!json.is_null()) {
            ReadValue(json, value);
        } else if constexpr (!IsNullable<T>) {
            Fail("it is null");
        }
    }

    /// Any 32-bit integer, as a number that is whole.
    static int ReadWhole(const Json& json);
    static void ReadValue(const Json& json, int& value);
    static void ReadValue(const Json& json, float& value);
    static void ReadValue(const Json& json, DateTime& value);
    static void ReadValue(const Json& json, bool& value) { json.get_to(value); }
    static void ReadValue(const Json& json, std::string& value) { json.get_to(value); }

    template <class T>
    static void ReadValue(const Json& json, std::optional<T>& value) {
        ReadValue(json, value.emplace());
    }

    template <class T>
    static void ReadValue(const Json& json, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        ReadValue(json, *value);
    }

    template <class T>
    static void ReadValue(const Json& json, std::vector<T>& list) {
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            // A list of holders leaves out the ones that hold none.
            if (!IsNullable<T> || !element.is_null()) {
                Entry("an element", [&] {
                    T read{};
                    Read(element, read);
                    list.push_back(std::move(read));
                });
            }
        }
    }

    template <class T, std::size_t Size>
    static void ReadValue(const Json& json, std::array<T, Size>& slots) {
        const auto& elements = json.get_ref<const Json::array_t&>();
        for (std::size_t index = 0; index < std::min(Size, elements.size()); ++index) {
            Field("an element", elements[index], slots[index]);
        }
    }

    template <class Key, class Value>
    static void ReadValue(const Json& json, SavedMap<Key, Value>& map) {
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            Entry(key, [&] {
                const Key parsed = ParseKey<Key>(key);
                Value read{};
                Read(value, read);
                // In a map of holders, one that holds none stands for no entry.
                if constexpr (IsNullable<Value>) {
                    if (!read) {
                        return;
                    }
                }
                map[parsed] = std::move(read);
            });
        }
    }

    /// Reads one member, entry or element; what cannot be read is noted.
    template <class Reading>
    static void Entry(std::string_view name, const Reading& reading) {
        try {
            reading();
        } catch (const std::exception& failure) {
            dropped.push_back(fmt::format("\"{}\": {}", name, failure.what()));
        }
    }

    template <class T>
    static void ReadValue(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadWhole(json));
        } else {
            if (!json.is_object()) {
                Fail("an object is expected");
            }
            Archive archive(nullptr, &json);
            value.Members(archive);
        }
    }

    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key).empty() ? std::to_string(static_cast<int>(key)) : std::string(EnumName(key));
        } else {
            return fmt::to_string(key);
        }
    }

    template <class Key>
    static Key ParseKey(const std::string& text) {
        if constexpr (std::same_as<Key, std::string>) {
            return text;
        } else {
            if (const auto number = ParseInt(text)) {
                return static_cast<Key>(*number);
            }
            if constexpr (std::is_enum_v<Key>) {
                if (const auto named = ParseEnum<Key>(text)) {
                    return *named;
                }
            }
            Fail("unknown key \"{}\"", text);
        }
    }

    Json* written;  ///< Exactly one of the two is set.
    const Json* read;

    /// Of the whole numbers being read.
    static inline std::pair<int, int> reach{0, CountReach};
    /// Entries left out by the read under way.
    static inline std::vector<std::string> dropped;
};

}  // namespace DataManagement
