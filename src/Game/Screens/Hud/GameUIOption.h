#pragma once

#include "Game/Developer/OptionsReader.h"

namespace DevelopmentOptions {

/// Makes the HUD invisible for recordings. Its buttons still work.
class GameUIOption final : public OptionsReader {
public:
    void Apply(const Options& options) override { Root().alpha = options.gameUIEnabled ? 1 : 0; }
};

}  // namespace DevelopmentOptions
