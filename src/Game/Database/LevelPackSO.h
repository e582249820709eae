#pragma once

#include "Game/Database/LevelEntity.h"
#include "Game/Prelude.h"

/// Levels grouped by pack, for authoring. The game plays those of the level tables.
struct LevelPackSO {
    struct LevelPack {
        std::string packId;
        std::vector<LevelEntity> levelEntities;

        int TotalLevel() const { return static_cast<int>(levelEntities.size()); }
        /// The first of that id, or null.
        const LevelEntity* GetLevel(int level) const;
    };

    int fromLevel = 0;
    int toLevel = 0;
    std::vector<std::string> packTypes;
    std::vector<std::string> packNames;
    std::vector<LevelPack> packs;

    /// Fails when two packs share an id.
    static LevelPackSO Parse(const Json& document);
    /// Null when absent.
    const LevelPack* GetPack(const std::string& id) const;
};

namespace Game::GameConfig {

class LevelMapPackDataHandler {
public:
    static constexpr auto Path = "LevelMapPackData";

    static const LevelPackSO& GetConfig();
};

}  // namespace Game::GameConfig
