#pragma once

#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Prelude.h"

#include <nlohmann/json.hpp>

/// Makes what `parse` reads from a JSON file below assets/ available at an address. Its failure names the file.
template <class T>
void RegisterDataAsset(const std::string& address, std::filesystem::path file, T (*parse)(const Json&)) {
    Assets::Register<T>(address, [file, parse] {
        const Json document = Engine::ReadJson(Engine::AssetPath(file));
        try {
            return std::make_shared<T>(parse(document));
        } catch (const std::exception& failure) {
            Fail("{}: {}", file.string(), failure.what());
        }
    });
}

/// Fails when the member is missing or is not a list.
inline const Json& ListAt(const Json& object, const std::string& member) {
    const Json& list = object.at(member);
    if (!list.is_array()) {
        Fail("\"{}\" must be a list", member);
    }
    return list;
}

/// What `parse` makes of each entry of a list. A missing member is an empty list.
template <class Parse>
auto ParseList(const Json& object, const std::string& member, Parse parse) {
    std::vector<std::invoke_result_t<Parse, const Json&>> parsed;
    if (object.contains(member)) {
        std::ranges::transform(ListAt(object, member), std::back_inserter(parsed), parse);
    }
    return parsed;
}

/// Fails when the field names no enumerator.
template <class E>
E EnumAt(const Json& field) {
    const auto name = field.get<std::string>();
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) {
        Fail("'{}' is no {}", name, Engine::ShortName(typeid(E)));
    }
    return *value;
}
