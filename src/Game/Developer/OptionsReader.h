#pragma once

#include "Game/Developer/Options.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Prelude.h"

namespace DevelopmentOptions {

/// A view that follows the display aids while it is enabled.
class OptionsReader : public Component {
public:
    virtual void Apply(const Options& options) = 0;

    void OnEnable() override {
        Messenger::AddListener<EventKey::DevelopmentOptionUpdated>(this, &OptionsReader::Apply);
        Apply(Options::Shared());
    }
    void OnDisable() override { Messenger::RemoveListeners(this); }
};

}  // namespace DevelopmentOptions
