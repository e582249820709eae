/*
 * Covers a bolt with ice that takes one hit for each block collected anywhere on the board, while
 * a tap only makes it knock and bump. `Durable` is the number of hits it stands, and `currentHit`
 * counts them.
 */
#include "Game/Puzzle/SpecialObjects/IceBlock.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/Config.h"

using Game::Level::PropertyData;

namespace {
/// In order of damage.
constexpr std::array Pictures{"objects/ice0", "objects/ice1", "objects/ice2"};
}  // namespace

void IceBlock::Layout() {
    Root().sortingGroup = BoardOrder::Covers;
    picture = Root().AddChild("Ice").Add<Engine::SpriteRenderer>(Pictures[0]);
    hitsText = AddNumber(picture->Root(), {0.24f, -0.24f});
    AddCover(Root()).onPress.Add(this, [this] {
        Sound::Controller::PlayOneShot("ice_knock");
        Look::Bump(picture->Root());
    });
}

PropertyData IceBlock::Properties() const {
    return {{{"Durable", std::to_string(Durable)}}};
}

void IceBlock::ApplyProperties(const PropertyData& properties) {
    Durable = properties.GetInt("Durable");
    hitsText->SetText(std::to_string(Durable));
}

void IceBlock::OnEnable() {
    Messenger::AddListener<EventKey::OnBlockCollected>(this, [this](Block&) { Break(); });
    Messenger::AddListener<EventKey::OnLevelStart>(this, [this](auto&) { Look::Bump(picture->Root()); });
}

void IceBlock::OnDisable() {
    Messenger::RemoveListeners(this);
}

// With `Durable` at 3, the first two hits show the next pictures and the numbers 2 and 1, and the
// third hides the ice. With 5, hits two to four share the last picture. At 1 or less, the first
// hit breaks it.
void IceBlock::Break() {
    const bool holds = ++currentHit < Durable;
    Game::Effect::Play(holds ? ShatterEffect : DestroyEffect, Root().Position());
    picture->sprite = Pictures[std::min<std::size_t>(currentHit, Pictures.size() - 1)];
    hitsText->SetText(std::to_string(Durable - currentHit));
    Root().SetActive(holds);
}
