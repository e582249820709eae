/*
 * Fills the labels and images that present a season: its title, its picture and the time it has
 * left. The countdowns share one loop in TimeLeftView, which asks the subclass for an end date,
 * subtracts the present time and passes the difference to Describe. Mission data is read from the
 * player's save on every call and not kept here.
 */
#include "Game/Live/Passes/SeasonViews.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/ItemTable.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/Quarter.h"

namespace {

constexpr float RefreshSeconds = 2;
/// By season. Each suits the titles that fall on it.
constexpr std::array MissionPictures{"passes/chest", "passes/screws", "shop/toolbox_red", "shop/crown_red"};
constexpr auto NewYearPicture = "passes/fireworks";

DataManagement::SeasonMissionData& Mission() {
    return *PlayerSave().seasonMissionData;
}

}  // namespace

Engine::Sprite TokenIcon(const Pass& pass) {
    return Reward::Of(pass.token, 0).item->bigIcon;
}

void SeasonMissionSeasonText::OnEnable() {
    Mission().onSeasonCreated.Add(this, [this](auto&) { UpdateText(); });
    UpdateText();
}

void SeasonMissionSeasonText::OnDisable() {
    // The save may already be gone at shutdown, and Mission() reads through it.
    if (Service::PlayerDataService::IsReady()) {
        Mission().onSeasonCreated.RemoveAll(this);
    }
}

void SeasonMissionSeasonText::UpdateText() {
    if (!Mission().HasSeasonEnded()) {
        Root().Require<Engine::Label>().SetText(fmt::format(fmt::runtime(format), Mission().title));
    }
}

void SeasonMissionArt::OnEnable() {
    // January has a picture of its own whatever the season's index. Otherwise the index wraps
    // around the list: with four pictures, index 5 gives 5 % 4 = 1, "passes/screws".
    Root().Require<Engine::Image>().sprite = Mission().createDate.Month() == 1
                                                 ? NewYearPicture
                                                 : MissionPictures[Mission().SeasonIndex() % MissionPictures.size()];
}

void TimeLeftView::OnEnable() {
    // Drawn at once, since the first repeat comes only after RefreshSeconds.
    UpdateText();
    refreshing.Repeat(RefreshSeconds, [this] { UpdateText(); });
}

void TimeLeftView::UpdateText() {
    Root().Require<Engine::Label>().SetText(Describe(EndDate() - TimeManager::Now()));
}

std::string TimeLeftView::Describe(TimeSpan left) const {
    // Exactly zero is not yet ended and reads "0D 0h:0m".
    return left < TimeSpan() ? ENDED : fmt::format(FORMAT, left.Days(), left.Hours(), left.Minutes());
}

DateTime SeasonPassTimeLeftView::EndDate() const {
    return Quarter::RunningOrPresent().End();
}

DateTime SeasonMisionTimeLeftView::EndDate() const {
    return Mission().endDate;
}

DateTime EventTimeLeftView::EndDate() const {
    return DateTime(ConfigValue("EventEndDate").GetLong());
}

std::string EventTimeLeftView::Describe(TimeSpan left) const {
    return left < TimeSpan() ? "Now on!" : fmt::format("{0}d {1}:{2}", left.Days(), left.Hours(), left.Minutes());
}
