/*
 * Builds the calendar of the current month and sells the puzzle of the day that is picked.
 * `Layout` makes the fixed parts, and `SetUp` needs them in place to write the date, add one cell
 * a day and select today. A tap runs the action stored in the cell, which ends in `Offer`: it
 * moves the selection frame, rebuilds the payment button and leaves the start of the level to
 * `OnPurchased`. `dayPositions` ties the two halves together, as `AddDay` fills it and `Offer`
 * reads it.
 */
#include "Game/GameModes/DailyChallenge/DailyChallengePanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/DailyChallenge/ChallengeGiftProgress.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Common/Notices.h"

namespace {
using Look::Text;
using Look::Tone;

constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::array Weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int DaysPerWeek = 7;
constexpr Vec2 CellSize{116, 110};
constexpr float ColumnPitch = 128;
constexpr float GridHeight = 700;

// Counts from the middle column, so that the week is centred on x = 0: column 0 lies at 128 * (0 -
// 3) = -384, column 3 at 0 and column 6 at 384.
float ColumnX(int column) {
    constexpr int MiddleColumn = DaysPerWeek / 2;
    return ColumnPitch * static_cast<float>(column - MiddleColumn);
}

bool IsFinished(int day) {
    return PlayerSave().dailyChallengeData.IsChallengeFinished(day);
}

}  // namespace

void DailyChallengePanel::Layout() {
    const auto page = Look::Page(*this, "Daily Challenge", Tone::Orange, Counters::TopBarHeight);
    Counters::TopBar(page.screen);
    Look::FillAsColumn(page, 18);
    gifts = Look::ListRow(page, {Look::Size::PageContent, 200}).Add<ChallengeGiftProgress>();
    gifts->Layout();

    const auto card = Look::Card(page, {Look::Size::PageContent, 950}, Tone::Orange);
    dateText = Look::Label(card, "", Text::CardHeading).At(Anchor::Top, {0, -84});
    for (int column = 0; column < DaysPerWeek; ++column) {
        Look::Label(card, Weekdays[column], Text::CardSmall, {ColumnPitch, 56})
            .At(Anchor::Top, {ColumnX(column), -160});
    }
    grid = Look::Box(card, {DaysPerWeek * ColumnPitch, GridHeight}).At({0, -70});
    // A child of the grid, like the cells, so a position from `dayPositions` fits it unchanged. It
    // is 18 units wider and higher than a cell, which lets it show around the one it marks.
    selection = Look::Surface(*grid, CellSize + Vec2::All(18), Look::Colors::Ink, 40).Hidden();

    const auto offer = Look::Box(page, {Look::Size::PageContent, Look::Size::HalfButton.y});
    adText = Look::Label(offer, "", Text::Heading, {540, Look::Size::HalfButton.y}).At({-210, 0});
    buttons = Game::PaymentRow::Build(offer, AdPlacementKey::DailyChallenge).At({290, 0});
}

// The check for a new month runs before any cell asks which days are finished, and its outcome is
// saved at once.
void DailyChallengePanel::SetUp() {
    PlayerSave().dailyChallengeData.CheckForNewMonth();
    Service::PlayerDataService::Save();
    // Read once, so that the month's length, the heading and today's cell agree even if midnight
    // passes meanwhile.
    const DateTime now = TimeManager::Now();
    const int totalDayOfThisMonth = DateTime::DaysInMonth(now.Year(), now.Month());
    // Serves as the column of the 1st, and so as the number of blank cells before it.
    const int firstWeekday = DateTime(now.Year(), now.Month(), 1).DayOfWeek();
    // Rounds up to whole weeks: 31 days from column 5 give (5 + 31 + 6) / 7 = 6 rows, while 28
    // days from column 0 give 34 / 7 = 4.
    const int weeks = (firstWeekday + totalDayOfThisMonth + DaysPerWeek - 1) / DaysPerWeek;
    dateText->SetText(fmt::format("{},{}", MONTHS.at(now.Month() - 1), now.Year()));
    for (int day = 1; day <= totalDayOfThisMonth; ++day) {
        // The index counts the blank cells too: with the 1st in column 5, day 3 has index 7 and
        // opens row 1 at column 0.
        const auto [row, column] = std::div(firstWeekday + day - 1, DaysPerWeek);
        // The rows share the grid's height evenly, the first on top: with 5 weeks their centres
        // run from 700 * (0.5 - 0.1) = 280 down to -280. Even 6 weeks leave about 116 units a row,
        // enough for a cell of 110.
        AddDay(day, now.Day(),
               {ColumnX(column), GridHeight * (0.5f - (static_cast<float>(row) + 0.5f) / static_cast<float>(weeks))});
    }
    gifts->SetUp(totalDayOfThisMonth);
    // Comes after the loop, since `Offer` looks up the position of today's cell.
    OnTodaySelected(now.Day());
    Show();
}

// Drops the action of an earlier use, so `SetAction` has to follow this call. `SetState` has to
// follow it too, because it draws from the day and flags stored here.
void DailyChallengeDaySlot::SetUp(int slotDay, bool today, bool finished) {
    day = slotDay;
    isToday = today;
    isFinished = finished;
    onSelect = nullptr;
    Root().SetActive(true);
}

// A finished day shows a medal in place of its number, so its text is empty. A locked cell is
// drawn without a button and returns early, which leaves it nothing to tap.
void DailyChallengeDaySlot::SetState(StatusState state) {
    const std::string number = isFinished ? "" : std::to_string(day);
    if (state == StatusState::Lock) {
        Look::Label(Look::Well(Root(), CellSize), number, Text::CardBody, CellSize)->color = Look::Colors::FaintInk;
        return;
    }
    const Tone tone = state == StatusState::Special   ? Tone::Green
                      : state == StatusState::Current ? Tone::Orange
                                                      : Tone::Blue;
    const auto slot = Look::Button(Root(), fmt::format("Day{}", day), number, tone, CellSize);
    slot.label->Root().Stretch({0, 0, 0, 10});
    slot.OnClick(this, &DailyChallengeDaySlot::Select);
    if (isFinished) {
        Look::Icon(slot, "items/medal", 92);
    } else if (isToday) {
        // Out on the corner: the day's number fills the small cell.
        Look::Badge(slot).At(Anchor::TopRight, {4, 4});
    }
}

// A cell can be a button and still have no action: a finished day later than today is drawn as
// `Special`, but `AddDay` gives it none. A tap on it then does nothing.
void DailyChallengeDaySlot::Select() {
    if (onSelect) {
        onSelect(day);
    }
}

void DailyChallengePanel::AddDay(int day, int today, Vec2 position) {
    using enum DailyChallengeDaySlot::StatusState;
    dayPositions[day] = position;
    auto& slot = Look::Box(*grid, CellSize).At(position).Add<DailyChallengeDaySlot>();
    const bool isFinished = IsFinished(day);
    slot.SetUp(day, day == today, isFinished);
    // The order of the tests matters: finished wins over today, and today over the rest. If today
    // is the 12th and nothing is finished, the 11th is `Unlock`, the 12th `Current` and the 13th
    // `Lock`.
    slot.SetState(isFinished ? Special : day == today ? Current : day < today ? Unlock : Lock);
    const Ref<DailyChallengePanel> self(this);
    if (day == today) {
        slot.SetAction([self](int chosen) { self->OnTodaySelected(chosen); });
    } else if (day < today) {
        slot.SetAction([self](int chosen) { self->OnSlotSelected(chosen); });
    }
}

// More than a query: a finished day also opens a notice. As `SetUp` selects today by the same
// path, the notice appears on opening the calendar once today is finished.
bool DailyChallengePanel::CheckForFinished(int day) {
    if (!IsFinished(day)) {
        return false;
    }
    QuickNoticePopUp::Open("Challenge is already finished");
    return true;
}

std::pair<EPaymentMethod, int> DailyChallengePanel::TodaysPayment() {
    // A name counts only if it parses as a method and the purchase button can take that method.
    const auto pays = [](std::string_view text) {
        const std::optional<EPaymentMethod> method = ParseEnum<EPaymentMethod>(text);
        return method && Game::PurchaseButton::Pays(*method);
    };
    const std::string methodName = PayMethod.GetUsableString(pays);
    // The configured text is tested again after the lookup, because what comes back may still name
    // no usable method. Past this point the parse below is known to give a value.
    if (!pays(methodName)) {
        Log::Info("{} names no payment method, so today's challenge takes an advertisement", PayMethod.key);
        return {EPaymentMethod::Ad, 1};
    }
    return {*ParseEnum<EPaymentMethod>(methodName), PayPrice.GetUsableInt(0)};
}

void DailyChallengePanel::OnTodaySelected(int day) {
    const auto [method, price] = TodaysPayment();
    Offer(day, method, price);
}

void DailyChallengePanel::Offer(int day, EPaymentMethod method, int price) {
    // The old button goes first, so a finished day is left with none and a change of day doesn't
    // add a second one.
    buttons->Clear();
    // `at` throws for a day that `AddDay` hasn't placed. The frame is hidden on a finished day, as
    // there is nothing to buy.
    selection->At(dayPositions.at(day)).SetActive(!IsFinished(day));
    if (CheckForFinished(day)) {
        adText->SetText("");
        return;
    }
    adText->SetText(fmt::format("Play day {} now", day));
    // The payment may complete after the panel is gone, hence the test of `self`. The day is
    // captured by value, so the purchase stays tied to the day it was offered for.
    buttons->Add(method, price, [self = Ref(this), day](DataManagement::EResource) {
        if (self) {
            self->OnPurchased(day);
        }
    });
}

void DailyChallengePanel::OnPurchased(int day) {
    Service::PlayerDataService::Save();
    Sound::Controller::StopMusic();
    Sound::SoundData::Default().PlayStartSFX();
    Game::LevelSession session = Game::Controller::GetCurrentSession(Game::EGameMode::DailyChallenge);
    // Days count from 1 and the session's levels from 0, so day 15 starts level 14.
    session.Level = day - 1;
    Game::Controller::StartLevel(session.GameMode, session).Forget();
}
