/*
 * Lists the pack modes as rows and leads into their levels. Open() creates the panel and calls
 * SetUp(), which adds a row for each listed mode, starts filling it without waiting for the
 * result, then adds the Adventure row and shows the panel. A mode's row is built hidden by its
 * Layout() and shown by its own SetUp() once progress and mode data are in. That state also
 * decides which of three buttons, stacked in one place, stays on.
 */
#include "Game/GameModes/Packs/ChallengeModePanel.h"

#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/GameModes/Packs/ScreenKeys.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Level/NormalModeRedirectPanel.h"
#include "Game/Screens/Level/ScreenKeys.h"

namespace {

using Game::EGameMode;
using Game::GameModeData;
using Look::Text;
using Look::Tone;

// Shared by the mode rows and the Adventure row, so that their columns line up.
constexpr Vec2 RowSize{Look::Size::PageContent, 360};
constexpr Vec2 ButtonSize{330, 130};
constexpr Vec2 ButtonAt{300, -76};
constexpr float IconX = -365;
constexpr Vec2 TitleAt{-45, 104};
constexpr Vec2 LineSize{370, 80};

int FirstUnlockLevel(EGameMode mode) {
    // The key is the mode's enum name followed by "_UnlockTier". Its list must hold at least one
    // level for front().
    return Game::ChallengeModeProgressHandler::UnlockLevels(ConfigValue(fmt::format("{}_UnlockTier", EnumName(mode))))
        .front();
}

/// Adventure is not among them: it has its own map in place of packs.
std::vector<EGameMode> ListedModes() {
    std::vector<EGameMode> modes;
    std::ranges::copy_if(Game::GlobalProperty::ChallengeModes, std::back_inserter(modes), [](EGameMode mode) {
        // A row loads this asset in its SetUp(), so a mode without it gets no row.
        return mode != EGameMode::Adventure && Assets::Contains(GameModeData::Address(mode));
    });
    // Stable, so modes that open at the same level keep their order from GlobalProperty.
    std::ranges::stable_sort(modes, {}, FirstUnlockLevel);
    return modes;
}

}  // namespace

void ChallengeModeButton::Layout() {
    Object& row = Root();
    // Hidden until SetUp() has filled it in; up to then the labels are empty and all three buttons
    // are on.
    row.SetActive(false);
    icon = Look::Icon(Look::Well(row, {220, 290}).At({IconX, 6}), {}, 190);
    titleText = Look::LeftLabel(row, "", Text::CardHeading, LineSize).At(TitleAt);
    lockText = Look::LeftLabel(row, "", Text::CardBody, {LineSize.x, 150}).At({TitleAt.x, -30});

    progressObj = Look::Box(row).At({TitleAt.x, 0});
    tierText = Look::LeftLabel(*progressObj, "", Text::CardBody, LineSize).At({0, 20});
    const auto bar = Look::ProgressBar(*progressObj, {350, 70}).At({-10, ButtonAt.y + 4});
    levelProgress = bar.fill;
    levelProgressText = bar.label;
    rewardPool =
        RewardPoolHandler::Build(row, {.width = ButtonSize.x, .slotWidth = 100, .wraps = false}).At({ButtonAt.x, 78});

    const std::string name(EnumName(gameMode));
    const auto play =
        Look::Button(row, name, "", Tone::Green, ButtonSize).At(ButtonAt).OnClick(this, &ChallengeModeButton::Select);
    const auto lock = Look::PriceButton(row, name + "Locked", "icons/lock", "", Tone::Violet, ButtonSize)
                          .At(ButtonAt)
                          .OnClick(this, &ChallengeModeButton::SelectLock);
    comingSoonBtn =
        Look::Button(row, name + "ComingSoon", "Coming Soon", Tone::Grey, ButtonSize).At(ButtonAt).OnClick(this, [] {
            QuickNoticePopUp::Open("More levels are coming soon!");
        });
    playBtn = play;
    levelText = play.label;
    lockBtn = lock;
    tierLockText = lock.label;
}

Task<> ChallengeModeButton::SetUp() {
    const auto progress =
        co_await Engine::WithCancellation(Game::ChallengeModeProgressHandler::GetProgress(gameMode), WhileAlive());
    const Asset<GameModeData> data = Assets::Load<GameModeData>(GameModeData::Address(gameMode));
    icon->sprite = data->modeIcon;
    titleText->SetText(data->title);
    rewardPool->SetUp(Game::RewardHandler::GetRewards(data->Rewards.GetString()));

    lockText->SetText(fmt::format("Finish Level {} to Unlock", progress.UnlockLevelOf(0)));
    // No pack is open while maxTier is 0. The unlock text and the progress box take turns, as they
    // share the space under the title.
    lockText->Root().SetActive(progress.maxTier == 0);
    progressObj->SetActive(progress.maxTier != 0);
    // After the last level there is no next pack to show, so the last one stays.
    const int pack =
        progress.isLastLevel ? std::max(0, progress.progress - 1) / std::max(1, progress.levelPerTier) : progress.tier;
    // With 5 levels a pack, progress 7 in tier 1 gives won = 2: "Pack 2", "Level 2/5" and a bar at
    // 0.4. After the last level, progress 10 gives pack 9 / 5 = 1 and won = 5, a full bar in pack
    // 2.
    const int won = progress.progress - pack * progress.levelPerTier;
    tierText->SetText(fmt::format("Pack {}", pack + 1));
    levelProgressText->SetText(fmt::format("Level {}/{}", won, progress.levelPerTier));
    levelProgress->fillAmount = static_cast<float>(won) / static_cast<float>(std::max(1, progress.levelPerTier));

    levelText->SetText(fmt::format("Level {}", progress.progress + 1));
    tierLockText->SetText(fmt::format("Level {}", progress.UnlockLevelOf(progress.maxTier)));
    // Exactly one of the three is left on. The last level is asked about first, so a mode played
    // to its end shows no lock.
    comingSoonBtn->SetActive(progress.isLastLevel);
    lockBtn->SetActive(!progress.isLastLevel && progress.isNextPackLocked);
    playBtn->SetActive(!progress.isLastLevel && !progress.isNextPackLocked);
    Root().SetActive(true);
}

void ChallengeModeButton::Select() const {
    // A tap while the panel is closing must not start a level.
    if (!Root().GetInParents<UI::Panel>()->IsHiding()) {
        Game::Controller::StartLevel(gameMode, Game::Controller::GetCurrentSession(gameMode)).Forget();
    }
}

void ChallengeModeButton::SelectLock() const {
    UI::PanelManager::Open<NormalModeRedirectPanel>(UI::Key::NormalModeRedirectPanel, gameMode, nullptr).Forget();
}

Task<> ChallengeModePanel::Open(std::string from) {
    const auto panel = co_await UI::PanelManager::CreateAsync<ChallengeModePanel>(UI::Key::ChallengeModePanel);
    // Set before SetUp(), which shows the panel at its end.
    panel->previousPanel = from;
    panel->SetUp();
}

void ChallengeModePanel::OpenAtHome(std::string from) {
    Game::Controller::LoadMenuScene([from] { Open(from).Forget(); }).Forget();
}

void ChallengeModePanel::SetUp() {
    for (const EGameMode mode : ListedModes()) {
        // A row gets its place here, in sorted order, however late its SetUp() finishes.
        auto& button = Look::ListRow(*list, RowSize).Add<ChallengeModeButton>(mode);
        button.Layout();
        button.SetUp().Forget();
    }
    AddAdventure();
    Show();
}

void ChallengeModePanel::AddAdventure() {
    // Has fixed texts and no progress, so unlike a mode's row it is never hidden and needs no
    // filling in.
    const auto row = Look::ListRow(*list, RowSize);
    Look::Icon(Look::Well(row, {220, 290}).At({IconX, 6}), "adventure/icon", 190);
    Look::LeftLabel(row, "Adventure", Text::CardHeading, LineSize).At(TitleAt);
    Look::LeftLabel(row, "Hunt for keys, island by island", Text::CardBody, {LineSize.x, 150}).At({TitleAt.x, -30});
    Look::Picture(row, Game::Adventure::IslandOf(0), {230, 198}).At({ButtonAt.x, 80});
    Look::Button(row, "Islands", "Islands", Tone::Teal, ButtonSize).At(ButtonAt).OnClick(this, [] {
        AdventureModePanel::Open();
    });
}

void ChallengeModePanel::Layout() {
    // SetUp() adds its rows to this object, so Layout() has to run first.
    list = Look::ScrollList(Look::Page(*this, "Game Modes", Tone::Violet), {}).Stretch().content;
}
