#pragma once

#include <functional>
#include <string>

namespace Platform {

/// The store's prompt for a review.
class Review {
public:
    enum class Error { NoError, RequestingFlow, LaunchingFlow, StoreNotFound };

    struct Flow {
        Error error = Error::NoError;
        std::string reviewInfo;  ///< Good for one launch.
    };

    virtual ~Review() = default;

    virtual void RequestFlow(std::function<void(Flow)> onDone) = 0;
    virtual void Launch(const std::string& reviewInfo, std::function<void(Error)> onDone) = 0;
};

}  // namespace Platform
