#pragma once

#include "Engine/UI/Image.h"
#include "Game/Developer/OptionsReader.h"

namespace DevelopmentOptions {

/// Hides its object's image together with the background.
class BackGroundDevelopmentOption final : public OptionsReader {
public:
    void Apply(const Options& options) override {
        Root().Require<Engine::Image>().SetEnabled(options.backGroundEnabled);
    }
};

/// Turns all that the camera sees behind the game from black to pure green, for keying, while the background is hidden.
class CameraDevelopmentOption final : public OptionsReader {
public:
    void Layout() {
        greenScreen = Root().Add<Engine::Image>(Engine::Sprite::White(), Engine::Image::Fit::Stretch);
        greenScreen->color = {0, 1, 0};
    }
    void Apply(const Options& options) override { greenScreen->SetEnabled(!options.backGroundEnabled); }

private:
    Ref<Engine::Image> greenScreen;
};

}  // namespace DevelopmentOptions
