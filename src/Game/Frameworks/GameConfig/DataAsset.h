#pragma once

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
