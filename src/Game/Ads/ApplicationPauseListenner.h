#pragma once

#include "Engine/UI/Input.h"
#include "Game/Prelude.h"

namespace AD {

/// Says when the app goes to the background (true) and comes back (false). It lives for the whole run.
class ApplicationPauseListenner final : public Component {
public:
    static inline Event<bool> onPause;

    void OnStart() override {
        Scenes::KeepAcrossScenes(Root());
        Engine::Input::onAppPause.Add(this, [](bool pause) { onPause(pause); });
    }
};

}  // namespace AD
