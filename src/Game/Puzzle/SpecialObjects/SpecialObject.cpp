/*
 * Builds the parts that special objects share: a tap area that ranks as a cover, and a number
 * label.
 */
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Look/Basics.h"
#include "Game/Puzzle/Board/Config.h"

Engine::TapArea& SpecialObject::AddCover(Object& object) {
    return object.Add<Engine::TapArea>(TapPriority::Cover, Game::Tormelk::Config::TapRadius);
}

Engine::Label& SpecialObject::AddNumber(Object& parent, Vec2 position) {
    Object& holder = parent.AddChild("Number").At(position);
    // Shrinks the label, whose size is given in art units, to world units.
    holder.localScale = Vec2::All(1 / Engine::SpriteRenderer::ArtUnitsPerWorldUnit);
    return *Look::Label(holder, "", Look::Text::Heading, {104, 80});
}
