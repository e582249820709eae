#pragma once

#include "Platform/Reporting.h"

#include <fmt/format.h>

#include <memory>

/// Builds and sends one analytics event. It never fails; what is sent before analytics has started is lost.
///
///     EventBuilder::Create(TrackingEventKey::TRY_PURCHASE, productID).Add(TrackingEventKey::COUNT, 3).Push();
class EventBuilder {
public:
    using Parameter = Platform::Analytics::Parameter;

    static inline bool SendEvent = true;

    static EventBuilder Create(std::string eventName) { return EventBuilder(std::move(eventName)); }
    /// For a name with places such as "{0}".
    template <class First, class... Rest>
    static EventBuilder Create(fmt::format_string<First, Rest...> nameFormat, First&& first, Rest&&... rest) {
        return Create(fmt::format(nameFormat, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    EventBuilder Add(std::string key, std::string_view value) const {
        return With({std::move(key), std::string(value)});
    }
    EventBuilder Add(std::string key, int value) const { return With({std::move(key), std::int64_t{value}}); }
    EventBuilder Add(std::string key, double value) const { return With({std::move(key), value}); }
    /// Sending empties the parameters.
    EventBuilder Push() const;

    /// Shared by all copies of this builder.
    const std::vector<Parameter>& Parameters() const { return *parameters; }

private:
    explicit EventBuilder(std::string name) : eventName(std::move(name)) {}

    EventBuilder With(Parameter parameter) const;

    std::string eventName;
    std::shared_ptr<std::vector<Parameter>> parameters = std::make_shared<std::vector<Parameter>>();
};
