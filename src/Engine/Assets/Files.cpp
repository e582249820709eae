/*
 * Resolves paths against the device's asset folder and reads whole files as text or JSON.
 */
#include "Engine/Assets/Files.h"

#include "Engine/Core/Log.h"
#include "Platform/Host.h"
#include "Platform/Json.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
    return Platform::ThisDevice().assetFolder / relative;
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, without translating line endings.
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Fail("{}: cannot be read", file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // Calling str() on an rvalue lets the text be moved out rather than copied.
    return std::move(text).str();
}

Json ReadJson(const std::filesystem::path& file) {
    return Platform::ReadJsonFile<Json>(file);
}

}  // namespace Engine
