#pragma once

#include "Platform/Device.h"
#include "Platform/Display.h"
#include "Platform/Http.h"
#include "Platform/Outside.h"
#include "Platform/Preferences.h"
#include "Platform/Speaker.h"

#include <memory>

namespace Platform {

/// Everything outside the game that it can reach. One exists at a time.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    virtual ~Host();

    static Host& Current();

    /// For the frame loop: delivers the answers that have come in.
    void Poll();

    std::shared_ptr<void> dataFolderLock;  ///< Keeps a second game off the data folder.
    std::unique_ptr<Device> device;
    std::unique_ptr<Display> display;
    std::unique_ptr<Speaker> speaker;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Http> http;
    std::unique_ptr<OutsideServices> outside;
};

inline Preferences& Prefs() {
    return *Host::Current().preferences;
}
inline Device& ThisDevice() {
    return *Host::Current().device;
}
inline Display& Screen() {
    return *Host::Current().display;
}

}  // namespace Platform
