#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/GameModes/ScrewColor/MatchedObjectVerifier.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/OutsideZone.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Game::ScrewColor {
namespace {

constexpr float NutPitch = 0.88f;
constexpr char NoNut = '.';

}  // namespace

std::shared_ptr<ScrewColorLevel> ScrewColorLevel::Parse(const Json& json, const std::string& name) {
    auto level =
        std::make_shared<ScrewColorLevel>(ScrewColorLevel{.levelName = name, .totalEmptyNut = json.value("empty", 1)});
    const std::vector<std::string> rows = json.at("rows");
    std::set<int> colours;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == NoNut) {
                continue;
            }
            const Vec2 fromCentre =
                Vec2{static_cast<float>(column), -static_cast<float>(row)} -
                Vec2{static_cast<float>(rows[row].size() - 1), -static_cast<float>(rows.size() - 1)} / 2;
            const int colour = Colours::Read(rows[row][column] - '0');
            level->pins.push_back({Tormelk::Config::BoardArea.Centre() + fromCentre * NutPitch, colour, colour});
            colours.insert(colour);
            if (!Tormelk::Config::BoardArea.Contains(level->pins.back().position)) {
                Fail("row {} leaves the board", row + 1);
            }
        }
    }
    if (colours.size() < 2 || level->totalEmptyNut < 1 || level->totalEmptyNut >= std::ssize(level->pins)) {
        Fail("a board needs two colours, an empty nut and a bolt");
    }
    return level;
}

void Nut::Layout() {
    constexpr Vec2 MarkAt{0, -0.31f};
    HoleSpot::Layout();
    body = Root().AddChild("Nut").Add<Engine::SpriteRenderer>("colours/nut", -2);
    mark = body->Root().AddChild("Mark").At(MarkAt).Add<Engine::SpriteRenderer>(Engine::Sprite{}, -1);
    mark->Root().localScale = Vec2::All(0.55f);
    Root().Add<Engine::ParticleSystem>(Look::SparkleBurst(NutPitch / 2)).order = 1;
}

void Nut::Paint(int id) {
    ID = id;
    body->color = Colours::Of(id);
    mark->sprite = Colours::MarkOf(id);
}

void Nut::Cheer() {
    Look::Bump(body->Root());
    Root().Require<Engine::ParticleSystem>().Play();
}

void Nut::Darken() {
    body->color = Lerp(body->color, Color{0, 0, 0, 0.2f}, 0.5f);
}

void ScrewColorLevelMap::Layout() {
    Root().SetActive(false);
    Root().AddChild(Board_Key).Add<Board>().Layout();
    Root().AddChild("Outside").Add<OutsideZone>();
    Root().Add<MatchedObjectVerifier>();
}

Task<> ScrewColorLevelMap::CreateFromData(Asset<ScrewColorLevel> level) {
    data = std::move(level);
    Root().name = data->levelName;
    return {};
}

std::vector<int> ScrewColorLevelMap::DrawColours() const {
    for (;;) {
        std::vector<int> colorMatches;
        std::ranges::transform(data->pins, std::back_inserter(colorMatches), &ScrewColor_Pin::nutColorID);
        std::vector<int> drawn = ScriptExtension::Shuffle(colorMatches);
        drawn.resize(drawn.size() - data->totalEmptyNut);
        if (!std::equal(drawn.begin(), drawn.end(), data->pins.begin(),
                        [](int colour, const ScrewColor_Pin& pin) { return colour == pin.nutColorID; })) {
            return drawn;
        }
    }
}

Task<> ScrewColorLevelMap::SetUp() {
    Root().SetActive(true);
    for (const ScrewColor_Pin& pin : data->pins) {
        auto& nut = Colours::Spawn(Nut::Address, Root()).Require<Nut>();
        nut.Group = pin.group;
        nut.SetUp(pin.nutColorID, 0, Root().Position() + pin.position, false);
        nut.Paint(pin.nutColorID);
        holes.emplace_back(nut);
        Messenger::Broadcast<EventKey::OnHoleSpawn>(nut, *this);
    }
    for (const int colour : DrawColours()) {
        Nut& nut = *holes.at(bolts.size());
        auto& bolt = Colours::Spawn(ReradAro_Bolt::Address, Root()).Require<ReradAro_Bolt>();
        bolt.SetUp(nut.GetPosition(), *this, &nut);
        bolt.Paint(colour);
        bolts.emplace_back(bolt);
        Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *this);
    }
    Messenger::AddListener<EventKey::LevelClear>(this, &ScrewColorLevelMap::OnLevelClear);
    return {};
}

void ScrewColorLevelMap::OnLevelClear(bool result, ELoseReason /*reason*/) {
    if (!result) {
        return;
    }
    for (const Ref<Nut>& nut : holes) {
        nut->Paint(nut->ID);
        nut->Cheer();
    }
}

}  // namespace Game::ScrewColor
