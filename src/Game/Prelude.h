#pragma once

// The engine's everyday words, which all game code uses without their namespace.

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Timer.h"
#include "Engine/Tasks/Wait.h"

#include <functional>
#include <string>
#include <vector>

namespace Anchor = Engine::Anchor;
namespace Log = Engine::Log;
namespace Time = Engine::Time;

using Engine::Asset;
using Engine::Assets;
using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::Clock;
using Engine::Color;
using Engine::CompletionSource;
using Engine::Component;
using Engine::Delay;
using Engine::DelayFrames;
using Engine::Event;
using Engine::Fail;
using Engine::Json;
using Engine::NextFixedStep;
using Engine::NextFrame;
using Engine::Object;
using Engine::Ref;
using Engine::Scenes;
using Engine::ScopeGuard;
using Engine::Task;
using Engine::Timer;
using Engine::Vec2;
using Engine::WaitUntil;
using Engine::WhenAll;

/// Something to do later. It may be empty, so call it through `Invoke`.
using Action = std::function<void()>;

/// Calls a callback unless it is empty. It works on a copy, so the callback may replace itself.
template <class Function, class... Args>
void Invoke(std::function<Function> callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}
