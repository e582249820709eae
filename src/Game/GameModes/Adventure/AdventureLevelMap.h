#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/GameModes/Adventure/LevelZone.h"

class CollectableItem;

namespace Game::Level {
class AdventureLevelMapSO;
}

namespace Game::Adventure {

/// The zones of one area, which open stage by stage as their keys are found.
class AdventureLevelMap final : public Level::LevelMap {
public:
    static constexpr auto BorderBackgroundAddress = "Prefabs/BackGrounds/{0}.prefab";

    Asset<Level::AdventureLevelMapSO> data;
    std::vector<Ref<Level::LevelZone>> zones;  ///< By stage.
    int currentZone = 0;                       ///< The open stage.
    int totalCollectedKey = 0;
    int totalKey = 0;

    /// That of the running level; empty in any other mode.
    static Ref<AdventureLevelMap> Current();

    void Layout();
    Task<> CreateFromData(Asset<Level::AdventureLevelMapSO> map);
    Task<> SetUp() override;
    void Clear() override;
    Level::LevelHistory* History() const override { return nullptr; }
    // Of the open stage, and so none after the last.
    std::vector<Ref<Level::LevelZone>> OpenZones() const;
    std::vector<Ref<Bolt>> Bolts() const override { return Gather(&LevelMap::Bolts); }
    std::vector<Ref<Block>> Blocks() const override { return Gather(&LevelMap::Blocks); }
    std::vector<Ref<Block>> OriginBlocks() const override { return Gather(&LevelMap::OriginBlocks); }

    /// Opens the next stage, or wins the level after the last.
    void UnlockNewZone();

private:
    template <class Piece>
    std::vector<Ref<Piece>> Gather(std::vector<Ref<Piece>> (LevelMap::*piecesOf)() const) const {
        std::vector<Ref<Piece>> pieces;
        for (const Ref<Level::LevelZone>& zone : OpenZones()) {
            std::ranges::copy((*zone.*piecesOf)(), std::back_inserter(pieces));
        }
        return pieces;
    }

    bool IsLastZone() const { return zones.back()->ID == currentZone; }
    void OpenStage();
    void OnCollectableItemCollected(CollectableItem& item);
    Task<> RunKeySequence(Ref<CollectableItem> key);
    Task<> ShowKeyPanel();
    Task<> ClearCurrentZone();

    bool isInKeySequence = false;
};

}  // namespace Game::Adventure

/// The ground on which a map's boards lie.
class AdventureBorderBackground final : public Component {
public:
    void Layout(Engine::Sprite ground);
    void Surround(const Engine::Rect& area);
};
