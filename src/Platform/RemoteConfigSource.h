#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform {

struct RemoteValues {
    std::map<std::string, std::string> values;  ///< By key, each as the text that the service holds.
    std::string error;                          ///< Empty on success; then `values` holds all there are.
};

/// Where the values that override the built-in configuration come from.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;

    /// Answers once, from a later `Poll`, with all the values or with an error.
    virtual void Fetch(std::function<void(RemoteValues)> onDone) = 0;
};

}  // namespace Platform
