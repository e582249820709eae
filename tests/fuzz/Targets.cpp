#include "fuzz/Targets.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/SavePackage.h"
#include "Game/DataManagement/SaveUtility.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Live/GiftCode/GiftCodeService.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Platform/StandIns/WebBoard.h"

#include <nlohmann/json.hpp>

namespace {

/// Holds the same unencrypted text under every key.
class OneText final : public DataManagement::ISaveHandler {
public:
    explicit OneText(std::string json) : text(std::move(json)) {}

    bool HasSave(const std::string&) const override { return true; }
    void ClearSave(const std::string&) override {}

private:
    std::string Read(const std::string&) const override { return text; }
    void Write(const std::string&, const std::string&) override {}
    std::string Encrypt(const std::string& json) const override { return json; }
    std::string Decrypt(const std::string& stored) const override { return stored; }

    std::string text;
};

void SaveRecords(const std::string& bytes) {
    DataManagement::SaveUtility::SetHandler(std::make_unique<OneText>(bytes));
    DataManagement::SavePackage().Save();
    // What it kept aside would be told to the next game of this process.
    DataManagement::SaveUtility::TakeKeptUnreadable();
}

/// A remote value that would leave the player stuck gives way to the built-in one: a failure here is a finding.
void PlayableWith(const std::string& bytes) {
    Game::GameConfig::ConfigDictionary& configs = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    for (const char* key : {"HighIQ_UnlockTier", "HighIQ_LevelPerTier", "LuckySpecialGift_TokenRequire"}) {
        configs.SetValue(key, bytes);
    }
    const bool playable = [] {
        try {
            return !Game::ChallengeModeProgressHandler::UnlockLevels(ConfigValue("HighIQ_UnlockTier")).empty() &&
                   ConfigValue("HighIQ_LevelPerTier").GetUsableInt(1) >= 1 &&
                   ConfigValue("LuckySpecialGift_TokenRequire").GetUsableInt(1) >= 1;
        } catch (const std::exception&) {
            return false;
        }
    }();
    if (!playable) {
        std::fputs("a remote value leaves the player stuck\n", stderr);
        std::abort();
    }
}

void RemoteValues(const std::string& bytes) {
    PlayableWith(bytes);
    Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue("LevelPack", bytes);
    Game::GlobalProperty::ClearLevelPackConfig();
    Game::GlobalProperty::LevelPack(1);
    const ConfigValue value("LevelPack");
    value.GetInt(), value.GetLong(), value.GetFloat(), value.GetBool();
    const Game::GameConfig::Config config = Game::GameConfig::Config::Parse(Json::parse(bytes));
    config.adConfig.GetCoolDown(7);
    config.gameConfig.rateConfig.Check(7);
}

void RewardLists(const std::string& bytes) {
    Game::RewardHandler::GetRewards(bytes);
    Game::Utility::GetPayments(bytes);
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
    const auto level = Game::Level::LevelMapSO::Parse(Json::parse(bytes), "Fuzzed");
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
