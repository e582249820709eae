/*
 * Gives a readable type name without its namespaces.
 */
#include "Engine/Core/Lifetime.h"

#include <cxxabi.h>

namespace Engine {

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "Engine::Ref<Engine::Object>" gives "Ref<Engine::Object>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
