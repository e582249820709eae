#pragma once

#include "Game/Puzzle/Board/Bolt.h"

/// What the colour-sorting modes share. A colour id is an index into the running mode's colours, and each also has a
/// mark for players who cannot tell them apart.
namespace Game::Colours {

inline constexpr int Count = 6;

Color Of(int id);
Engine::Sprite MarkOf(int id);
/// Fails unless the number is a colour id.
int Read(const Json& number);
/// A copy of a piece's template, below `parent`.
Object& Spawn(const std::string& address, Object& parent);

}  // namespace Game::Colours

/// A bolt that shows its colour and its level in place of the player's skin.
class ReradAro_Bolt final : public Bolt {
public:
    static constexpr auto Address = "Prefabs/ColourBolt.prefab";
    static constexpr int HighestLevel = 2;

    void SetTexture() override;
    /// Once, after `SetUp`.
    void Paint(int id);
};
