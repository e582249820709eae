#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Engine {

using Json = nlohmann::ordered_json;

/// A file below the game's asset folder. `relative` is written in code or comes from a listing, never from outside.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

/// Both throw an error that names the file.
std::string ReadFile(const std::filesystem::path& file);
Json ReadJson(const std::filesystem::path& file);

}  // namespace Engine
