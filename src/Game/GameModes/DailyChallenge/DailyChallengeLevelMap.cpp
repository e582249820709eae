#include "Game/GameModes/DailyChallenge/DailyChallengeLevelMap.h"

#include <nlohmann/json.hpp>

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/OutsideZone.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace Game::DailyChallenge {
namespace {
using Tormelk::Config::BoardArea;

/// From hole to hole, in world units.
constexpr float Pitch = 0.78f;

Look::Tone MaterialOf(int colorID) {
    return Controller::Instance->gameController->gameModeData->GetBlockMaterial(colorID);
}

template <class Piece>
Piece& Spawn(Object& parent) {
    return Assets::Load<Engine::Prefab>(Piece::Address)->Instantiate(parent).template Require<Piece>();
}

bool IsMisplaced(const Ref<Bolt>& bolt) {
    return bolt->ID != bolt->connectedHole->ID;
}

}  // namespace

std::vector<PinChallenge> PinChallenge::ParseAll(const Json& json) {
    const auto rows = json.at("rows").get<std::vector<std::string>>();
    std::vector<PinChallenge> pins;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Vec2 size{static_cast<float>(rows[row].size()), static_cast<float>(rows.size())};
        if (size.x * Pitch > BoardArea.Size().x || size.y * Pitch > BoardArea.Size().y) {
            Fail("row {} does not fit on the board", row + 1);
        }
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const Vec2 cell = Vec2{static_cast<float>(column), static_cast<float>(row)} - (size - Vec2::All(1)) / 2;
            if (rows[row][column] != '.') {
                pins.push_back(
                    {BoardArea.Centre() + cell * Vec2{Pitch, -Pitch}, Colours::Read(rows[row][column] - '0')});
            }
        }
    }
    if (pins.size() < 2) {
        Fail("a mosaic needs two holes at least");
    }
    return pins;
}

Engine::Template DailyChallengeLevelMap::Template(const Json& file) {
    return [pins = PinChallenge::ParseAll(file)](Object& root) { root.Add<DailyChallengeLevelMap>().Layout(pins); };
}

void DailyChallengeLevelMap::Layout(std::vector<PinChallenge> mosaic) {
    pins = std::move(mosaic);
    AddHolders();
    AddBoard();
    Root().AddChild("Outside").Add<OutsideZone>();
}

Task<> DailyChallengeLevelMap::SetUp() {
    Root().SetActive(true);
    std::vector<ColorMatch> colorMatches;
    for (const PinChallenge& pin : pins) {
        SpawnHoleOnBoard(pin);
        colorMatches.push_back({pin.colorID, MaterialOf(pin.colorID)});
    }
    co_await NextFrame(WhileAlive());
    for (std::size_t index = 0; index + 1 < holes.size(); ++index) {
        ApplyBolt(*holes[index]);
    }
    SetColor(std::move(colorMatches));
}

void DailyChallengeLevelMap::SetColor(std::vector<ColorMatch> colorMatches) {
    for (const Ref<Bolt>& bolt : bolts) {
        const auto drawn = colorMatches.begin() + Engine::Random().Range(0, static_cast<int>(colorMatches.size()));
        bolt->SetColor(drawn->id, drawn->material);
        colorMatches.erase(drawn);
    }
}

void DailyChallengeLevelMap::SpawnHoleOnBoard(const PinChallenge& pin) {
    auto& hole = Spawn<HoleSpot>(Root());
    hole.SetUp(pin.colorID, 0, Root().Position() + pin.position, false);
    Object& washer = hole.Root().AddChild("Washer");
    washer.Add<Engine::SpriteRenderer>();
    washer.Add<ColorHandler>("daily/washer");
    hole.SetColor(pin.colorID, MaterialOf(pin.colorID));
    Messenger::Broadcast<EventKey::OnHoleSpawn>(hole, *this);
}

void DailyChallengeLevelMap::ApplyBolt(Hole& hole) {
    auto& bolt = Spawn<Bolt>(Root());
    bolt.SetUp(hole.GetPosition(), *this);
    Object& head = bolt.mainSR->Root();
    // Upright, so that its mark can be compared with the washer's outline.
    head.localRotation = 0;
    head.Add<ColorHandler>("daily/bolt");
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *this);
}

void DailyChallengeLevelMap::OnEnable() {
    BoardMap::OnEnable();
    Messenger::AddListener<EventKey::OnAfterAction>(this, &DailyChallengeLevelMap::OnBoltAttached);
}

void DailyChallengeLevelMap::OnBoltAttached(Bolt& bolt, HoleSpot& hole) {
    if (!IsMisplaced(bolt)) {
        Sound::Controller::PlayOneShot("block_collected");
        Effect::Play(ResourceToken::ArrivalSparkle, hole.GetPosition());
    }
    if (std::ranges::none_of(bolts, IsMisplaced)) {
        OnCleared();
    }
}

void DailyChallengeLevelMap::OnCleared() {
    Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
}

}  // namespace Game::DailyChallenge
