#include "fuzz/Targets.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/SavePackage.h"
#include "Game/DataManagement/SaveUtility.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Database/LevelEntity.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/GameModes/DailyChallenge/DailyChallengePanel.h"
#include "Game/Live/GiftCode/GiftCodeService.h"
#include "Game/Live/LuckySpin/LuckyPanel.h"
#include "Game/Live/LuckySpin/LuckySpinProgress.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Screens/Gift/GiftProgress.h"
#include "Game/Screens/Level/ReplayLevelBoosterButton.h"
#include "Platform/Json.h"
#include "Platform/StandIns/RemoteDocument.h"
#include "Platform/StandIns/WebBoard.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>
#include <typeindex>

namespace {

/// Stops the run when `holds` is false: a finding, such as a stranded player or one whom paying pays.
void Require(bool holds, std::string_view finding) {
    if (!holds) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(finding.size()), finding.data());
        std::abort();
    }
}

/// Holds one unencrypted text under every key, and what was written since under its own.
class Texts final : public DataManagement::ISaveHandler {
public:
    explicit Texts(std::string json) : text(std::move(json)) {}

    bool HasSave(const std::string&) const override { return true; }
    void ClearSave(const std::string&) override {}
    std::string Written(const std::string& key) const { return written.contains(key) ? written.at(key) : ""; }

private:
    std::string Read(const std::string& key) const override { return written.contains(key) ? written.at(key) : text; }
    void Write(const std::string& key, const std::string& stored) override { written[key] = stored; }
    std::string Encrypt(const std::string& json) const override { return json; }
    std::string Decrypt(const std::string& stored) const override { return stored; }

    std::string text;
    std::map<std::string, std::string> written;
};

/// Whether what a record stores again of a value agrees with the value it was read from: the same, or what a reader
/// makes of it without losing anything: members it lacked keep their defaults, a null entry, element or slot stands for
/// none, and an empty list or text may be stored as null.
bool Agrees(const Json* rewritten, const Json& stored) {
    if (!rewritten) {
        return stored.is_null();
    }
    if (*rewritten == stored) {
        return true;
    }
    if (stored.is_object() && rewritten->is_object()) {
        return std::ranges::all_of(stored.items(), [&](const auto& member) {
            return Agrees(rewritten->contains(member.key()) ? &(*rewritten)[member.key()] : nullptr, member.value());
        });
    }
    if (stored.is_array() && rewritten->is_array()) {
        const auto present = [](const Json& list) {
            return list | std::views::filter([](const Json& element) { return !element.is_null(); });
        };
        return std::ranges::equal(present(*rewritten), present(stored),
                                  [](const Json& now, const Json& was) { return Agrees(&now, was); });
    }
    return rewritten->is_null() && (stored == Json::array() || stored == "");
}

/// Every place in a document below its top, members, entries and elements alike.
void Places(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& places) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            places.push_back(at / key);
            Places(value, at / key, places);
        }
    } else if (json.is_array()) {
        for (std::size_t index = 0; index < json.size(); ++index) {
            places.push_back(at / index);
            Places(json[index], at / index, places);
        }
    }
}

/// What another writer may leave where a value belongs.
constexpr std::array Damages{"NaN", "Infinity", "null", "\"x\"", "[]", "{}"};

/// A record of one kind loaded from a text as the store holds it: what it would store then (null when it is unread),
/// what it kept aside, and how much of it that was.
struct Reread {
    Json rewritten;
    std::string keptAside;
    DataManagement::EKept kept;
};

template <class Record>
Reread Load(const std::string& text) {
    auto store = std::make_unique<Texts>(text);
    const Texts& texts = *store;
    DataManagement::SaveUtility::SetHandler(std::move(store));
    const auto record = DataManagement::SaveUtility::Handler().LoadFile<Record>("Record");
    return {record ? DataManagement::Archive::ToJson(*record) : Json(), texts.Written("Record.unreadable1"),
            DataManagement::SaveUtility::TakeKeptUnreadable()};
}

/// Puts each damage in each place of a record of this kind as the text gives it, and fails when a value changes from
/// what was stored without the record being kept aside and the player told.
template <class Record>
void DamageEachPlace(const std::string& text) {
    // Where the damage goes, as the text stands for it.
    constexpr std::string_view Mark = "\"\\u0001\"";
    const Json read = Load<Record>(text).rewritten;
    if (read.is_null() || read.dump().find(Mark) != std::string::npos) {
        return;
    }
    std::vector<Json::json_pointer> places;
    Places(read, Json::json_pointer(), places);
    for (const Json::json_pointer& place : places) {
        for (const std::string_view damage : Damages) {
            Json damaged = read;
            damaged[place] = "\u0001";
            std::string stored = damaged.dump();
            stored.replace(stored.find(Mark), Mark.size(), damage);
            const auto [rewritten, keptAside, kept] = Load<Record>(stored);
            Require(kept != DataManagement::EKept::Whole, "one damaged value costs the whole record");
            if (kept == DataManagement::EKept::Part) {
                Require(keptAside == stored, "a record that is told to be kept aside is not");
                continue;
            }
            const Json* now = rewritten.contains(place) ? &rewritten[place] : nullptr;
            const bool readAsStored = damage != "NaN" && damage != "Infinity" && Agrees(now, Json::parse(damage));
            if (!readAsStored && !(now && *now == read[place])) {
                std::fprintf(stderr, "%s at %s: %s\n", typeid(Record).name(), place.to_string().c_str(),
                             stored.c_str());
                Require(false, "a damaged value is reset in silence");
            }
        }
    }
}

/// Each of the package's records, by its kind.
const std::map<std::type_index, void (*)(const std::string&)>& RecordKinds() {
    using namespace DataManagement;
    static const std::map<std::type_index, void (*)(const std::string&)> kinds{
        {typeid(UserData), DamageEachPlace<UserData>},
        {typeid(PlayData), DamageEachPlace<PlayData>},
        {typeid(ResourceData), DamageEachPlace<ResourceData>},
        {typeid(PropertyData), DamageEachPlace<PropertyData>},
        {typeid(SubscriptionData), DamageEachPlace<SubscriptionData>},
        {typeid(DailyGiftData), DamageEachPlace<DailyGiftData>},
        {typeid(InventoryData), DamageEachPlace<InventoryData>},
        {typeid(DailyChallengeData), DamageEachPlace<DailyChallengeData>},
        {typeid(RaceData), DamageEachPlace<RaceData>},
        {typeid(ProgressData), DamageEachPlace<ProgressData>},
        {typeid(SaleData), DamageEachPlace<SaleData>},
        {typeid(LifeData), DamageEachPlace<LifeData>},
        {typeid(SeasonPassData), DamageEachPlace<SeasonPassData>},
        {typeid(SeasonMissionData), DamageEachPlace<SeasonMissionData>},
    };
    return kinds;
}

/// The text as every record of the package; then, for each record, the text with each of its values damaged in turn.
void SaveRecords(const std::string& bytes) {
    DataManagement::SaveUtility::SetHandler(std::make_unique<Texts>(bytes));
    DataManagement::SavePackage package;
    package.Save();
    // What it kept aside would be told to the next game of this process.
    DataManagement::SaveUtility::TakeKeptUnreadable();
    for (const auto& record : package.Records()) {
        const DataManagement::SaveData& held = *record;
        const auto kind = RecordKinds().find(typeid(held));
        Require(kind != RecordKinds().end(), "a record whose values are not damaged in turn");
        kind->second(bytes);
    }
}

/// Runs frames until the task has ended, and gives its result or throws its failure.
template <class T>
T Finish(const Task<T>& task) {
    constexpr int MostFrames = 600;
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame == MostFrames) {
            Fail("the task never ends");
        }
        Engine::Runtime::Current().Step(1.0f / 60);
    }
    return task.await_resume();
}

/// A remote document that the game cannot use is logged, never an error: the game goes on with what it has.
void ApplyGameConfig(const std::string& text) {
    using Game::GameConfig::GameConfigDataHandler;
    // Once the built-in configuration is loaded, a document replaces it at once.
    const Asset<Game::GameConfig::Config> before = Finish(GameConfigDataHandler::GetConfig());
    Engine::Errors::Take();
    GameConfigDataHandler::ApplyData(text);
    Require(Engine::Errors::Take().empty(), "a remote \"Config\" reaches the error list");
    if (Finish(GameConfigDataHandler::GetConfig()) != before) {
        GameConfigDataHandler::Forget();
    }
}

/// The first level of every mode has a first round in the pack that it plays: a level start never fails for want of
/// rooms. Read from the rows afresh, since a level once read keeps the pack names of that moment.
void RequireLevelsStart() {
    Game::GlobalProperty::Forget();
    const auto starts = [](const Database::Table& levels) {
        const LevelEntity level(levels.GetEntity(0));
        return level.GetMap(0, Game::GlobalProperty::LevelPack(level.LevelID)).IsValid();
    };
    bool startAll = false;
    try {
        startAll = starts(DB_NormalLevel::MetaDefault()) && starts(DB_DailyChallengeLevel::MetaDefault()) &&
                   starts(DB_ReradAroLevel::MetaDefault()) && starts(DB_OneLineLevel::MetaDefault()) &&
                   starts(DB_ScrewColorLevel::MetaDefault()) && starts(DB_AdventureLevel::MetaDefault()) &&
                   starts(DB_HighIQLevel::MetaDefault());
    } catch (const std::exception&) {
    }
    Require(startAll, "a mode's levels do not start");
}

/// A remote value that would leave the player stuck gives way to the built-in one: a failure here is a finding.
void PlayableWith(const std::string& bytes) {
    Game::GameConfig::ConfigDictionary& configs = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    for (const char* key : {"HighIQ_UnlockTier", "HighIQ_LevelPerTier", "LuckySpecialGift_TokenRequire"}) {
        configs.SetValue(key, bytes);
    }
    const bool playable = [] {
        try {
            const auto mode = Assets::Load<Game::GameModeData>(Game::GameModeData::Address(Game::EGameMode::HighIQ));
            return !Game::ChallengeModeProgressHandler::UnlockLevels(ConfigValue("HighIQ_UnlockTier")).empty() &&
                   mode->LevelsPerPack() >= 1 && ConfigValue("LuckySpecialGift_TokenRequire").GetUsableInt(1) >= 1;
        } catch (const std::exception&) {
            return false;
        }
    }();
    if (!playable) {
        std::fputs("a remote value leaves the player stuck\n", stderr);
        std::abort();
    }
}

/// A whole remote document, as the remote configuration service takes it: each value, back as text, is read again
/// under its key.
void RemoteDocument(const std::string& bytes) {
    std::map<std::string, std::string> values;
    try {
        values = Platform::StandIns::RemoteDocument::Parse(bytes, "Fuzzed");
    } catch (const Platform::JsonError&) {
        return;
    }
    Game::GameConfig::ConfigDictionary& configs = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    const ScopeGuard restore(
        [&] { configs.SetValue("LevelPackID", Service::DatabaseService::ConfigTable().Get("LevelPackID")->value); });
    for (const auto& [key, text] : values) {
        ApplyGameConfig(text);
        configs.SetValue("LevelPack", text);
        configs.SetValue("EventTimeEnd", text);
        configs.SetValue("LevelPackID", text);
        Game::GlobalProperty::Forget();
        Game::GlobalProperty::LevelPack(1);
        Game::GlobalProperty::EventEndDate();
        RequireLevelsStart();
    }
}

/// Values that read, at the ends of what a number or a list of numbers can be.
constexpr std::array Extremes{"0",
                              "-1",
                              "1",
                              "2147483647",
                              "-2147483648",
                              "0;2147483647",
                              "0;-1;2147483647",
                              "-1,2147483647",
                              "2147483647,2147483647",
                              "Ticket,-5;Ad,1",
                              "Coin,2147483647;Life,-2147483648",
                              "None",
                              "IAP",
                              "abc",
                              "Spring",
                              "Spring;Base",
                              "1e400",
                              "-1e400"};

/// Whatever a price reads, paying it through the one spend gate never raises the balance.
void PayOnce(DataManagement::EResource resource, int price) {
    constexpr int Held = 3;
    PlayerSave().resourceData.Set(resource, Held);
    Game::PurchaseHandler::Purchase(resource, price);
    Require(PlayerSave().resourceData.Get(resource) <= Held, "paying raised a balance");
}

/// The gift bar, shown as the end screen shows it once its last token has run in.
int ShownPercentage(const std::string& stepsKey) {
    static GiftBoxProgress& bar = []() -> GiftBoxProgress& {
        Object& holder = Scenes::Active().AddChild("GiftBar");
        holder.SetActive(false);
        auto& progress = holder.Add<GiftBoxProgress>();
        progress.Layout(600);
        progress.rewardConfigs.clear();
        progress.delayCheckStart = 0;
        progress.speed = 1000;
        return progress;
    }();
    bar.Root().SetActive(false);
    bar.progressConfig = ConfigValue(stepsKey);
    PlayerSave().resourceData.Set(bar.requireToken, ConfigValue::MostCount);
    bar.Root().SetActive(true);
    if (bar.Root().IsActive()) {
        Finish(bar.Check());
    }
    const std::string shown = bar.Root().GetInChildren<Engine::Label>()->Text();
    // Lets the bar's shaking end, a tenth of a second, so that no task outlives the run.
    constexpr int SettleFrames = 10;
    bar.Root().SetActive(false);
    for (int frame = 0; frame < SettleFrames; ++frame) {
        Engine::Runtime::Current().Step(1.0f / 60);
    }
    return ParseInt(shown.substr(0, shown.find('%'))).value_or(0);
}

/// Gives keys of the Config table values that read but are extreme, two bytes a key: which key, and which value.
/// Then the game reads them where they are prices, counts, sizes, levels and lists.
void ExtremeValues(const std::string& bytes) {
    // Never destroyed, as the game of the run is not: its save timer runs until the exit.
    [[maybe_unused]] static const auto* const save = [] {
        auto* service = new std::shared_ptr(std::make_shared<Service::PlayerDataService>());
        (*service)->OnStarted().Forget();
        // Past its first save, whose timer would otherwise outlive the run.
        constexpr int PastFirstSave = 11 * 60;
        for (int frame = 0; frame < PastFirstSave; ++frame) {
            Engine::Runtime::Current().Step(1.0f / 60);
        }
        return service;
    }();
    std::vector<std::string> keys;
    for (const auto& [key, row] : Service::DatabaseService::ConfigTable().Dictionary) {
        keys.push_back(key);
    }
    Game::GameConfig::ConfigDictionary& configs = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    std::set<std::string> changed;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const std::string& key = keys.at(static_cast<unsigned char>(bytes[at]) % keys.size());
        configs.SetValue(key, Extremes.at(static_cast<unsigned char>(bytes[at + 1]) % Extremes.size()));
        changed.insert(key);
    }
    const ScopeGuard restore([&] {
        for (const std::string& key : changed) {
            configs.SetValue(key, Service::DatabaseService::ConfigTable().Get(key)->value);
        }
    });
    using DataManagement::EResource;
    // A player in mid-pack, or one as far on as a save can hold.
    constexpr int Far = DataManagement::CountReach;
    const DataManagement::PlayByModeData standing =
        bytes.size() % 2 == 0 ? DataManagement::PlayByModeData{.level = 7, .maxTier = 3, .currentTier = 1}
                              : DataManagement::PlayByModeData{.level = Far, .maxTier = Far, .currentTier = Far};
    for (const Game::EGameMode mode : Game::GlobalProperty::ChallengeModes) {
        PlayerSave().playData.GetData(mode) = standing;
        const Game::ChallengeModeProgress progress = Finish(Game::ChallengeModeProgressHandler::GetProgress(mode));
        Require(progress.levelPerTier >= 1 && !progress.levelUnlocks.empty(), "a mode has no packs");
    }
    PayOnce(EResource::Ticket, LuckyPanel::MoreSpinPrice());
    PayOnce(EResource::Life, ReplayLevelBoosterButton::Fee());
    const auto [method, price] = DailyChallengePanel::TodaysPayment();
    Require(Game::PurchaseButton::Pays(method), "today's challenge takes nothing that a button can pay");
    PayOnce(Game::PurchaseButton::ResourceOf(method), price);
    for (const int world : {0, 1}) {
        for (const auto& [area, amount] : AdventureMapPreviewPanel::PricesOf(world)) {
            Require(area == EPaymentMethod::Free || Game::PurchaseButton::Pays(area), "an area cannot be paid");
            PayOnce(Game::PurchaseButton::ResourceOf(area), amount);
        }
    }
    for (const std::string& key : keys) {
        PayOnce(EResource::Coin, ConfigValue(key).GetInt());
    }
    PlayerSave().resourceData.Set(EResource::BonusTimeToken, 1);
    Require(Game::GlobalProperty::NormalLevelTime() >= 1 && Game::GlobalProperty::HardLevelTime() >= 1 &&
                Game::LevelTimerHandler::TimePercentage() >= 100,
            "a round has no time");
    for (const char* steps : {"GiftBox_Progress", "AdBreakGift_Progress"}) {
        const int shown = ShownPercentage(steps);
        Require(shown >= 0 && shown <= 100, "a gift bar shows past 100 %");
    }
    if (const std::optional<LuckyWheelMark> mark = LuckyWheelMark::Next()) {
        Require(mark->Progress() >= 0 && mark->Progress() <= 1, "the wheel's mark is past its bar");
    }
    RequireLevelsStart();
    std::set<std::string_view> documents;
    for (std::size_t at = 1; at < bytes.size(); at += 2) {
        documents.insert(Extremes.at(static_cast<unsigned char>(bytes[at]) % Extremes.size()));
    }
    for (const std::string_view document : documents) {
        ApplyGameConfig(std::string(document));
    }
}

void RemoteValues(const std::string& bytes) {
    RemoteDocument(bytes);
    PlayableWith(bytes);
    ExtremeValues(bytes);
    Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue("LevelPack", bytes);
    Game::GlobalProperty::ClearLevelPackConfig();
    Game::GlobalProperty::LevelPack(1);
    const ConfigValue value("LevelPack");
    value.GetInt(), value.GetLong(), value.GetFloat(), value.GetBool();
    const Game::GameConfig::Config config = Game::GameConfig::Config::Parse(Platform::ReadJson(bytes, "Fuzzed"));
    config.adConfig.GetCoolDown(7);
    config.gameConfig.rateConfig.Check(7);
}

void RewardLists(const std::string& bytes) {
    Game::RewardHandler::GetRewards(bytes);
    Game::Utility::GetPayments(bytes);
}

/// Takes what a frame draws and shows nothing, but keeps every frame, so that what changed is worked out.
class Unseen final : public Platform::Renderer {
public:
    Platform::TextureId CreateTexture(Platform::PixelSize) override { return ++textures; }
    void DestroyTexture(Platform::TextureId) override {}
    void Upload(Platform::TextureId, int, int, const Platform::Bitmap&) override {}
    void Draw(Platform::TextureId, std::span<const Platform::Vertex>, std::span<const int>,
              std::optional<Platform::PixelRect>) override {}
    Platform::Bitmap ReadFrame() override { return {}; }
    void Clear(Platform::PixelRect) override {}
    Platform::TextureId CreateCanvas(Platform::PixelSize) override { return ++textures; }
    void DrawInto(Platform::TextureId) override {}
    std::uint64_t Frame() const override { return frames; }
    bool Holds(std::uint64_t frame) const override { return frame != 0 && frame + 1 == frames; }

    std::uint64_t frames = 0;

private:
    Platform::TextureId textures = 0;
};

/// Reads a board, builds it as a round does, and lets its blocks fall for a second, drawing every few frames.
void Board(const std::string& bytes) {
    constexpr int FallingFrames = 60;
    constexpr int FramesBetweenDrawings = 6;
    Unseen screen;
    Engine::Painter painter(screen);
    const auto level = Game::Level::LevelMapSO::Parse(Platform::ReadJson(bytes, "Fuzzed"), "Fuzzed");
    const Ref<Game::Level::NormalLevelMap> map = Finish(level->Instantiate({}));
    const ScopeGuard discard([map] {
        if (map) {
            map->Clear();
            map->Root().Destroy();
        }
    });
    Finish(map->SetUp());
    Game::LevelSession session;
    Game::PreStartPackage start(session);
    Messenger::Broadcast<EventKey::OnLevelPreStart>(start);
    map->ActivePhysics();
    for (int frame = 0; frame < FallingFrames; ++frame) {
        Engine::Runtime::Current().Step(1.0f / 60);
        if (frame % FramesBetweenDrawings == 0) {
            ++screen.frames;
            painter.DrawFrame({540, 960});
        }
    }
}

void Markup(const std::string& bytes) {
    static Engine::Label& label = Scenes::Active().AddChild("Label").Sized({400, 200}).Add<Engine::Label>();
    label.SetRichText(bytes);
    label.Overflows();
    label.Text();
    // A name from outside on one line of a row: cut short, it always fits, unless not even the ellipsis does.
    static Engine::Label& name = []() -> Engine::Label& {
        auto& line = Scenes::Active().AddChild("Name").Sized({400, 60}).Add<Engine::Label>();
        line.wraps = false;
        return line;
    }();
    name.SetTextCut(bytes);
    if (name.Overflows() && name.Text() != "\u2026") {
        Fail("a cut name overflows: {}", name.Text());
    }
}

}  // namespace

const std::map<std::string, void (*)(const std::string&)>& FuzzTargets() {
    static const std::map<std::string, void (*)(const std::string&)> targets{
        {"gift", [](const std::string& bytes) { GiftCode::Gift::Parse(bytes).ToJson(); }},
        {"leaderboard", [](const std::string& bytes) { Platform::StandIns::WebBoard::ParseBoard(bytes); }},
        {"level", Board},
        {"markup", Markup},
        {"remote", RemoteValues},
        {"rewards", RewardLists},
        {"save", SaveRecords},
    };
    return targets;
}
