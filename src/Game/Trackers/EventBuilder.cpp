/*
 * Parameters gather in a list shared by all copies of a builder; adding and sending do nothing
 * until analytics has started.
 */
#include "Game/Trackers/EventBuilder.h"

#include "Game/Trackers/AnalyticsServices.h"
#include "Platform/Outside.h"

EventBuilder EventBuilder::With(Parameter parameter) const {
    if (Service::AnalysticService::IsReady()) {
        parameters->push_back(std::move(parameter));
    }
    return *this;
}

EventBuilder EventBuilder::Push() const {
    if (SendEvent && Service::AnalysticService::IsReady()) {
        // A failed send is logged, and its parameters are cleared all the same.
        Service::Quietly([this] { Platform::Outside().GetAnalytics().LogEvent(eventName, *parameters); });
        parameters->clear();
    }
    return *this;
}
