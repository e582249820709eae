#pragma once

#include "Engine/UI/Label.h"
#include "Game/Economy/Shaker.h"
#include "Game/Screens/Hud/GamePanel.h"

class CollectableItem;

/// The area's number over its world's title.
class AdventureStageView final : public Component {
public:
    void Layout();
};

/// An icon and "found/all", which shakes as it counts.
class AdventureCounter : public Component {
protected:
    void Layout(Engine::Sprite picture, int all);
    void CountOne();

    Ref<Object> icon;

private:
    void Show() { totalText->SetText(fmt::format("{}/{}", count, total)); }

    Ref<Engine::Label> totalText;
    Shaker shaker;
    int count = 0;
    int total = 0;
};

/// Counts the collected blocks of all zones.
class AdventureBlockView final : public AdventureCounter {
public:
    void Layout();
};

/// Counts each key as its token lands.
class AdventureKeyView final : public AdventureCounter {
public:
    void Layout();

private:
    Task<> FlyIn(Vec2 from);
};

/// The area in small, with a marker where the camera looks.
class AdventureMiniMap final : public Component {
public:
    void Layout();
    void OnLateUpdate() override;

private:
    Engine::Rect area;  ///< In the world.
    Ref<Object> target;
};

/// While the player looks at a locked zone, it shows where that is and how to get back.
class Adventure_GamePanel final : public GamePanel {
public:
    void Layout();
    void OnCreate() override;

private:
    void ShowWayBack(bool shown);

    Ref<Object> miniMap;
    Ref<Object> swipeTutText;
};
