#pragma once

#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

namespace Game {
struct ChallengeModeProgress;
}

namespace UI {
class StateHandler;
}

/// One area on its island.
class IslandMarker final : public Component {
public:
    /// `lockLevel` is the main level that opens it.
    void SetUp(int level, bool isCurrent, bool locked, bool isFinished, int lockLevel);
    void Layout();
    void Select() const;

private:
    Ref<UI::StateHandler> face;
    Ref<Engine::Label> levelText;
    Ref<Engine::Label> lockLevelText;
    Ref<Object> lockLevelObj;
    Ref<Object> finishObj;
    Ref<Object> currentObj;
    int lockLv = 0;
    bool isLocked = false;
};

/// A world, with a marker for each of its areas.
class IslandView final : public Component {
public:
    static constexpr auto Address = "UI/Adventure/IslandView World {0}.prefab";
    static constexpr Vec2 Size{1000, 860};

    /// A new island below `parent`, set up.
    static IslandView& Create(Object& parent, int world, const Game::ChallengeModeProgress& progress);

    void SetUp(int world, const Game::ChallengeModeProgress& progress);
    void Layout(int world);

private:
    Ref<Object> lockObj;
};

/// The islands from the player's own on, one above the other, in the content of the scroll view on its object.
class AdventureWorldMap final : public Component {
public:
    static constexpr int MostIslands = 4;

    void Layout();
    void OnCreate() override { SetUp().Forget(); }

private:
    Task<> SetUp();

    Ref<Object> holder;
    Ref<Object> comingSoonObj;
};
