/*
 * Turns a board's JSON into a playable map of coloured nuts and bolts. Parse checks the file and
 * works out the places, Layout sets one pin for each nut on an inactive object, and SetUp switches
 * the map on, lets the pins spawn their pieces and deals the colours. The pins do not hand their
 * pieces to the map directly: they broadcast each spawn, and the listeners added in OnEnable fill
 * the lists of holes and bolts that SetColor, Clear and OnLevelClear work on.
 */
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/GameModes/ScrewColor/MatchedObjectVerifier.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelNumbers.h"
#include "Game/Puzzle/Board/OutsideZone.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Game::ScrewColor {
namespace {

constexpr float NutPitch = 0.88f;
constexpr char NoNut = '.';
/// Up to 6 across and 7 down fit on the board.
constexpr int MostNuts = 6 * 7;

}  // namespace

ScrewColorBoard ScrewColorBoard::Parse(const Json& json) {
    ScrewColorBoard board{.totalEmptyNut =
                              Level::LevelNumbers::WholeNumber(json.value("empty", Json(1)), "empty", 1, MostNuts - 1)};
    const std::vector<std::string> rows = json.at("rows");
    std::set<int> colours;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == NoNut) {
                continue;
            }
            // Offsets run from the middle of this row's own length and of the board's height, and
            // lower rows get a smaller y. In a row of 3 characters on a board of 2 rows, the first
            // character gives (0, 0) - (2, -1) / 2 = (-1, 0.5), which the pitch turns into (-0.88,
            // 0.44). Rows of different lengths are each centred.
            const Vec2 fromCentre =
                Vec2{static_cast<float>(column), -static_cast<float>(row)} -
                Vec2{static_cast<float>(rows[row].size() - 1), -static_cast<float>(rows.size() - 1)} / 2;
            const int colour = Colours::Read(rows[row][column] - '0');
            board.nuts.push_back({fromCentre * NutPitch, colour});
            colours.insert(colour);
            if (!Tormelk::Config::BoardArea.Contains(Tormelk::Config::BoardArea.Centre() + fromCentre * NutPitch)) {
                Fail("row {} leaves the board", row + 1);
            }
        }
    }
    // SetColor deals until the bolts are unsorted, so such a deal must exist: with a single
    // colour, or without a bolt, its loop would never end. A board of 8 nuts may thus have 1 to 7
    // empty ones.
    if (colours.size() < 2 || board.totalEmptyNut < 1 || board.totalEmptyNut >= std::ssize(board.nuts)) {
        Fail("a board needs two colours, an empty nut and a bolt");
    }
    return board;
}

Task<Ref<Nut>> ScrewColor_Pin::SpawnHoleOnBoard() {
    auto& nut = Colours::Spawn(Nut::Address, levelMap->Root()).Require<Nut>();
    nut.Group = group;
    nut.SetUp(id, 0, Root().Position(), false);
    nut.type = EHole::Board;
    nut.Paint(nutColorID);
    // Broadcast last, so that listeners get a nut that already has its group, place and colour.
    Messenger::Broadcast<EventKey::OnHoleSpawn>(nut, *levelMap);
    co_return nut;
}

Task<> ScrewColor_Pin::ApplyBolt() {
    auto& bolt = Colours::Spawn(ReradAro_Bolt::Address, levelMap->Root()).Require<ReradAro_Bolt>();
    bolt.SetUp(Root().Position(), *levelMap);
    // The bolt has no colour yet: SetColor paints it once all the bolts are on the board.
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *levelMap);
    co_return;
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
    // Goes half way to a faint black: opaque white becomes (0.5, 0.5, 0.5, 0.6). A second call
    // would darken it further, and Paint brings the full colour back.
    body->color = Lerp(body->color, Color{0, 0, 0, 0.2f}, 0.5f);
}

// Parses when the template is made, not when a map is built, so a faulty file fails here and each
// build reuses the checked board.
Engine::Template ScrewColorLevelMap::Template(const Json& file) {
    return [board = ScrewColorBoard::Parse(file)](Object& root) { root.Add<ScrewColorLevelMap>().Layout(board); };
}

void ScrewColorLevelMap::Layout(const ScrewColorBoard& board) {
    Root().SetActive(false);
    totalEmptyNut = board.totalEmptyNut;
    Root().AddChild(Board_Key).Add<Board>().Layout();
    Root().AddChild("Outside").Add<OutsideZone>();
    Root().Add<MatchedObjectVerifier>();
    Object& pins = Root().AddChild(Pin_Key);
    for (int index = 0; const ScrewColorBoard::NutData& data : board.nuts) {
        auto& pin = pins.AddChild(fmt::format("Pin{}", index))
                        .At(Tormelk::Config::BoardArea.Centre() + data.position)
                        .Add<ScrewColor_Pin>();
        pin.id = index++;
        pin.group = pin.nutColorID = data.colour;
    }
}

Task<> ScrewColorLevelMap::SetUp() {
    // The map has to be on before the pins run, because OnEnable adds the listeners that collect
    // the spawned nuts and bolts.
    Root().SetActive(true);
    const std::vector<ScrewColor_Pin*> pins = Colours::PinsOf<ScrewColor_Pin>(*this);
    std::vector<ColorMatch> colorMatches;
    for (const ScrewColor_Pin* pin : pins) {
        colorMatches.push_back({pin->nutColorID, Colours::Of(pin->nutColorID)});
    }
    // With 8 pins and 2 empty nuts, 6 bolts are placed. The subtraction is signed and held at 0,
    // so that too many empty nuts cannot wrap round to a huge count.
    const auto boltCount = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::ssize(pins) - totalEmptyNut));
    SetColor(co_await ScrewColor_Pin::PlaceAll(pins, Ref<Level::LevelMap>(*this), boltCount), std::move(colorMatches));
}

// Needs one colour for each nut, in the same order, and the bolts already standing in their nuts,
// since the test for a sorted deal compares each bolt with the nut that holds it.
void ScrewColorLevelMap::SetColor(const std::vector<Ref<Nut>>& pinHoles, std::vector<ColorMatch> colorMatches) {
    for (std::size_t index = 0; index < pinHoles.size(); ++index) {
        pinHoles[index]->Paint(colorMatches[index].id);
    }
    const auto isSorted = [this](const std::vector<ColorMatch>& drawn) {
        for (std::size_t index = 0; index < bolts.size(); ++index) {
            if (drawn[index].id != bolts[index]->connectedHole->ID) {
                return false;
            }
        }
        return true;
    };
    std::vector<ColorMatch> drawn;
    do {
        // All the nuts' colours are shuffled, but only as many as there are bolts are used. With
        // nuts 0, 0, 1, 1 and 3 bolts, one colour gets two bolts and the other gets one.
        std::vector<ColorMatch> left = colorMatches;
        drawn = ScriptExtension::Shuffle(left);
    } while (isSorted(drawn));
    for (std::size_t index = 0; index < bolts.size(); ++index) {
        dynamic_cast<ReradAro_Bolt&>(*bolts[index]).Paint(drawn[index].id);
    }
}

void ScrewColorLevelMap::Clear() {
    // The pieces are switched off before the lists are emptied, as the map reaches them only
    // through these lists.
    for (const Ref<Bolt>& bolt : bolts) {
        bolt->Root().SetActive(false);
    }
    for (const Ref<Nut>& nut : holes) {
        nut->Root().SetActive(false);
    }
    holes.clear();
    bolts.clear();
}

void ScrewColorLevelMap::OnEnable() {
    Messenger::AddListener<EventKey::OnHoleSpawn>(this, [this](Hole& hole, LevelMap& map) {
        // Spawn messages are not addressed to one map, so each map keeps only the pieces made for
        // itself.
        if (&map == this) {
            holes.emplace_back(dynamic_cast<Nut&>(hole));
        }
    });
    Messenger::AddListener<EventKey::OnBoltSpawn>(this, [this](Bolt& bolt, LevelMap& map) {
        if (&map == this) {
            bolts.emplace_back(bolt);
        }
    });
    Messenger::AddListener<EventKey::OnBoltRemoved>(this, [this](Bolt& bolt) { std::erase(bolts, &bolt); });
    Messenger::AddListener<EventKey::LevelClear>(this, &ScrewColorLevelMap::OnLevelClear);
}

void ScrewColorLevelMap::OnDisable() {
    Messenger::RemoveListeners(this);
}

void ScrewColorLevelMap::OnLevelClear(bool result, ELoseReason /*reason*/) {
    if (!result) {
        return;
    }
    for (const Ref<Nut>& nut : holes) {
        // Painting a nut with its own ID undoes what Darken did to its colour.
        nut->Paint(nut->ID);
        nut->Cheer();
    }
}

}  // namespace Game::ScrewColor
