#pragma once

#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Platform/Text.h"

using EIDType = Game::SDK::IDs::EIDType;

/// What an outside service knows the game by; empty when there is none of that kind.
inline std::string Identifier(EIDType kind) {
    return std::string(Trim(Game::SDK::ConfigHandler::GetConfig().ids.GetID(kind).GetValue()));
}
