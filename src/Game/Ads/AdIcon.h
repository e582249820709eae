#pragma once

#include "Engine/UI/Image.h"
#include "Game/Developer/OptionsReader.h"

/// Hides the picture that marks an advertisement when the developer hides the game's interface.
class AdIcon final : public DevelopmentOptions::OptionsReader {
public:
    void Apply(const DevelopmentOptions::Options& options) override {
        Root().Require<Engine::Image>().SetEnabled(options.gameUIEnabled);
    }
};
