/*
 * Lays out each pass's own screen and the offers for its VIP track. A pass screen's Layout calls
 * LayOutPage, which remembers the pass, builds the ladder and the banner, and hands back the parts
 * that the caller fills in its own way. PassPanel::Open then calls SetUp, which needs the pass and
 * the scroll view stored by Layout. The offer screens share PassOfferPanel's layout and close once
 * the purchase is complete.
 */
#include "Game/Live/Passes/PassPanels.h"

#include "Engine/UI/Canvas.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/ScrollViewFocusFunctions.h"
#include "Game/Live/Passes/PassAnnouncements.h"
#include "Game/Live/Passes/PassButtons.h"
#include "Game/Live/Passes/PassLadder.h"
#include "Game/Live/Passes/ScreenKeys.h"
#include "Game/Live/Passes/SeasonViews.h"
#include "Game/Store/OfferButtons.h"
#include "Game/Store/PurchaseButton.h"

using Look::Text;
using Look::Tone;

namespace {

constexpr Vec2 BannerSize{Look::Size::PageContent, 290};
constexpr float HeadingHeight = 130;
/// From the bar to the middle of either column.
constexpr float ColumnOffset = 290;
constexpr float FocusSpeed = 0.25f;

// Counts rows where the ladder counts tiers: three rows reach 738.45, the middle of tier 2.
float HeightOfRows(int rows) {
    return SeasonPassRewardSlot::Size * static_cast<float>(rows);
}

// The handler keeps only the pointer, so the tutorial key must outlive the panel, as a string
// constant does.
void AddHelpButton(UI::Panel& panel, Object& banner, const char* tutorial) {
    Look::IconButton(banner, "Help", "icons/info", Tone::Violet, Look::Size::Target)
        .At(Anchor::TopRight, {-80, -76})
        .OnClick(&panel, [tutorial] { return UI::PanelManager::Open<PassTutorialPanel>(tutorial); });
}

}  // namespace

Task<> PassPanel::Open(std::string address, std::string previous) {
    const auto screen = co_await UI::PanelManager::CreateAsync<PassPanel>(address);
    screen->previousPanel = previous;
    screen->SetUp();
}

PassPanel::Header PassPanel::LayOutPage(const Pass& shown, std::string_view title) {
    pass = &shown;
    const auto page = Look::Page(*this, title, Tone::Red, Counters::TopBarHeight);
    Counters::TopBar(page.screen, Counters::Plus::None);
    LayOutLadder(page);

    const auto banner = Look::Plate(page, BannerSize, pass->tone).At(Anchor::Top, {0, -BannerSize.y / 2});
    Look::Rays(banner, 300, Look::Colors::White.WithAlpha(0.4f)).At(Anchor::Left, {160, 10});
    const auto picture = Look::Icon(banner, {}, 240).At(Anchor::Left, {160, 10});
    Look::Sway(picture);
    const auto name = Look::LeftLabel(banner, title, Text::Heading, {520, 130}).At(Anchor::TopLeft, {580, -82});
    Look::OutlineFor(*name, pass->tone);
    const auto clock = Look::CounterPill(banner, "icons/clock", 380).At(Anchor::BottomLeft, {500, 92});
    Counters::Resource(banner, pass->token, Counters::Plus::None, 250).At(Anchor::BottomRight, {-160, 92});

    // Offsets run down from the page's top edge to the middle of an element: 290 for the banner
    // and half of 130 for the heading give -355.
    const float headingY = -BannerSize.y - HeadingHeight / 2;
    Look::Label(page, "FREE", Text::Heading, {SeasonPassRewardSlot::Width, 80})
        .At(Anchor::Top, {-ColumnOffset, headingY});
    const auto vipHeading =
        Look::Box(page, {SeasonPassRewardSlot::Width, Look::Size::Target}).At(Anchor::Top, {ColumnOffset, headingY});
    Look::Icon(vipHeading, "items/vip", 90).At({-70, 4});
    Look::Label(vipHeading, "VIP", Text::Heading, {140, 80}).At({44, 0});
    PassPurchaseButton::Build(vipHeading, *pass);
    // timeLeft and banner are references into this page, so a caller uses them at once and must
    // not keep them beyond the panel.
    return {picture, name, clock.label, banner};
}

void PassPanel::LayOutLadder(Object& body) {
    const float side = (Engine::Canvas::Width - Look::Size::PageContent) / 2;
    const auto frame =
        Look::Surface(body, {}, Look::Colors::Shade).Stretch({side, BannerSize.y + HeadingHeight, side, 24});
    const auto list = Look::ScrollList(frame, {Look::Size::PageContent, 0}).Stretch({.top = 8, .bottom = 8});
    scroll = list.view;
    // One row more than there are tiers, because tier 0 sits a full row up. Ten tiers make
    // 2707.65, and the top slot's middle at 2461.5 leaves room for its upper half.
    const float height = HeightOfRows(pass->TierCount() + 1);
    const auto ladder = Look::Box(list.content, {Look::Size::PageContent, height});
    Look::Surface(ladder, {SeasonPassRewardSlot::Width + 24, height - 220}, Look::PaletteOf(Tone::Violet).bottom)
        .At({ColumnOffset, 0});
    Look::Box(ladder, {0, height}).At({-ColumnOffset, 0}).Add<SeasonPassFreeSectionView>(*pass, Pass::ETrack::Free);
    Look::Box(ladder, {0, height}).At({ColumnOffset, 0}).Add<SeasonPassFreeSectionView>(*pass, Pass::ETrack::Vip);
    // Exactly one row per tier: the progress view scales its fill by this height, and a full bar
    // has to end at the last marker.
    const float barHeight = HeightOfRows(pass->TierCount());
    Look::Box(ladder, {0, barHeight})
        .At(Anchor::Bottom, {0, barHeight / 2})
        .Add<Game::SeasonPass::PlayProgressView>(*pass);
}

void PassPanel::SetUp() {
    Show();
    // The content's height has to be settled before a scroll position or a focus point means
    // anything.
    scroll->content->Require<Engine::LayoutGroup>().Rebuild();
    scroll->SetNormalizedPosition({});
    // Three reached tiers aim at 738.45, the middle of the third one; with none reached the target
    // is the bottom.
    ScrollViewFocusFunctions::FocusAtPointCoroutine(*scroll, {0, HeightOfRows(pass->ReachedCount())}, FocusSpeed,
                                                    focus.Restart())
        .Forget();
    Engine::Input::onFingerDown.Add(this, [this](Vec2) { focus.Cancel(); });
}

void SeasonPassPanel::Layout() {
    // Read once, so that picture, name and tag agree. A season still on record wins over today's
    // date, so the screen shows the season that the player is in.
    const Quarter quarter = Quarter::RunningOrPresent();
    const Header header = LayOutPage(Pass::Season, "Season Pass");
    header.picture->sprite = quarter.Picture();
    header.name->SetText(quarter.CapitalName() + "\nMISSION");
    Look::Label(header.banner, quarter.CapitalName() + "\nPASS", Text::Small, {200, 100})
        .At(Anchor::TopRight, {-150, -82})
        .Rotated(-6);
    header.timeLeft.Root().Add<SeasonPassTimeLeftView>();
}

void SeasonMissionPanel::Layout() {
    const Header header = LayOutPage(Pass::Mission, "Season Mission");
    header.picture.Add<SeasonMissionArt>();
    header.name.Add<SeasonMissionSeasonText>("{0}");
    header.timeLeft.Root().Add<SeasonMisionTimeLeftView>();
    AddHelpButton(*this, header.banner, UI::Key::SeasonMissionTutPanel);
}

void EventPassPanel::Layout() {
    const Header header = LayOutPage(Pass::Event, "Event Pass");
    header.picture->sprite = "passes/candy-jar";
    header.name->SetText("Candy Rush");
    header.timeLeft.Root().Add<EventTimeLeftView>();
    AddHelpButton(*this, header.banner, UI::Key::EventPassTutorialPanel);
}

void PassOfferPanel::Open(const Pass& pass) {
    // The pass's own key picks the concrete screen; the shared base type is enough to open it.
    UI::PanelManager::Open<PassOfferPanel>(pass.offerScreen).Forget();
}

void PassOfferPanel::Layout(const Pass* pass, std::string_view name) {
    const auto card = Look::PopUp(*this, "Go VIP!", {.frame = Tone::Orange});
    const auto stage = Look::Plate(card, {Look::Size::Content, 300}, pass->tone);
    Look::Rays(stage, 320, Look::Colors::White.WithAlpha(0.4f)).At(Anchor::Left, {190, 10});
    Look::Sway(Look::Icon(stage, "passes/ticket", 290).At(Anchor::Left, {190, 10}));
    Look::OutlineFor(*Look::Label(stage, name, Text::Title, {370, 220}).At(Anchor::Right, {-210, 12}), pass->tone);
    Look::Tag(stage, "", Look::Tone::Grey)
        .At(Anchor::BottomLeft, {190, 30})
        .label.Root()
        .Add<VipPassActiveStateView>(pass->vipToken);
    Look::Label(card, "Climb both tracks and win all this:", Text::CardBody);
    RewardPoolHandler::Build(card, {.slotWidth = 150})->SetUp(pass->TotalRewards());
    SeasonPassOfferView::Build(card, *pass, Look::Size::Button.x);
    IAP::PurchaseButton::Build(card, pass->product)->onPurchaseComplete.Add(this, [this](auto...) { Close(); });
}

void SeasonPassOfferPanel::Layout() {
    // Takes the place of the base Layout with its two arguments, because this name depends on the
    // quarter and is worked out when the screen is laid out.
    PassOfferPanel::Layout(&Pass::Season, Quarter::RunningOrPresent().CapitalName() + "\nPASS");
}
