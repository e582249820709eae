#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform {

/// The cloud store of documents. Collections and ids are only ever keys, never parts of a path. Every request is
/// answered, a failed or timed-out one with a failure.
class Documents {
public:
    using Fields = std::map<std::string, std::string>;

    virtual ~Documents() = default;

    /// Answers with no fields for a missing document, and with none when the store cannot be read.
    virtual void Read(const std::string& collection, const std::string& id,
                      std::function<void(std::optional<Fields>)> onDone) = 0;
    /// Changes those fields of an existing document.
    virtual void Update(const std::string& collection, const std::string& id, Fields fields,
                        std::function<void(bool updated)> onDone) = 0;
};

}  // namespace Platform
