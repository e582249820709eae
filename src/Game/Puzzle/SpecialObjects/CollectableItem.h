#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Economy/Shaker.h"
#include "Game/Puzzle/Effects/ResourceToken.h"

enum class ECollectableItem { GoldenKey };

/// A piece under the blocks that the player picks up once none lies over it.
class CollectableItem : public Component {
public:
    ECollectableItem type = ECollectableItem::GoldenKey;

    void Layout();
    /// Collects it, or shakes it while it is covered.
    virtual void Select();
    /// By a block, or by the lock on its map.
    bool IsBlocked() const;
    bool IsCollected() const { return isCollected; }
    /// Once, and not before the round has started.
    Task<> Collect();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Task<> ShowEffect() { return {}; }
    virtual void OnCollected() {}

    Ref<Engine::SpriteRenderer> main;

private:
    Shaker shaker;
    bool isActivated = false;
    bool isCollected = false;
};

/// The key item of an Adventure world, which also collects itself.
class ZoneKey final : public CollectableItem {
public:
    static constexpr auto CollectEffect = "ZoneKeyCollectEffect";

    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> ShowEffect() override;
    void OnCollected() override;

    Timer looking{*this};
};

/// A token that shows the running world's key item.
class ZoneKeyToken final : public ResourceToken {
public:
    static constexpr auto Address = "ZoneKeyToken";

    void OnEnable() override;
};
