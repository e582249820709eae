#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Prelude.h"

/// Hides its object each time it is enabled while a configured switch does not have the wanted value.
class ABTestObjectActiveHandler final : public Component {
public:
    ABTestObjectActiveHandler(std::string configKey, bool wanted) : key(std::move(configKey)), targetValue(wanted) {}

    void OnEnable() override { Root().SetActive(ConfigValue(key).GetBool() == targetValue); }

private:
    std::string key;
    bool targetValue;
};
