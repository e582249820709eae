#include "Game/Outside/OutsideViews.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/UIHandler/SafeAreaHandler.h"

namespace {
using Engine::Curve;
using Look::Text;
using Look::Tone;
namespace Ease = Engine::Ease;

constexpr float FadeSeconds = 0.15f;
constexpr float SpringSeconds = 0.28f;

void SpringIn(Object& root, Object& content) {
    root.Add<Engine::Animator>()
        .State(Look::OpenState)
        .Alpha(root, Curve::Rising(Ease::Out, FadeSeconds))
        .Scale(content, {{0, 0.7f}, {SpringSeconds, 1, Ease::OutBack}});
}

}  // namespace

void OutsideView::OnEnable() {
    Engine::Input::onBack.Add(this, &OutsideView::OnBack);
}

void OutsideView::Dismiss(bool result) {
    pause.Release();
    Root().Destroy();
    answer(result);
}

void SampleAdView::Layout(const Platform::FullScreenAd& ad) {
    length = ad.seconds;
    isRewarded = ad.isRewarded;
    Root().Add<Engine::Canvas>(Look::Order::Outside);
    Look::Backdrop(Root());
    Look::Rays(Root(), 1900).At({0, 180});
    Look::Tag(Root(), "SAMPLE AD", Tone::Orange, 320).At(Anchor::TopLeft, {200, -100});
    Look::LeftLabel(Root(), ad.kind, Text::Small, {300, 60}).At(Anchor::TopLeft, {540, -100});

    const auto content = Look::Column(Root(), 36).At({0, 20});
    Look::Sway(Look::Icon(Look::Box(content, {720, 740}), ad.poster.picture, 700));
    Look::Label(content, ad.poster.headline, Text::Hero, {960, 150});
    Look::Label(content, ad.poster.body, Text::Body, {960, 80});
    SpringIn(Root(), content);

    status = Look::Label(Root(), "", Text::Body).At(Anchor::Bottom, {0, 230});
    progress = Look::ProgressBar(Root(), {Look::Size::Content, 52}).At(Anchor::Bottom, {0, 140}).fill;
    closeButton = Look::CloseButton(Root())
                      .Named("AdClose")
                      .At(Anchor::TopRight, {-100, -100})
                      .WithoutCoolDown()
                      .OnClick(this, &SampleAdView::OnBack)
                      .Hidden();
    skipButton = Look::Button(Root(), "AdSkip", "Skip", Tone::Grey, Look::Size::SmallButton)
                     .At(Anchor::TopRight, {-170, -100})
                     .WithoutCoolDown()
                     .OnClick(this, &SampleAdView::OnBack)
                     .Hidden();
}

void SampleAdView::OnUpdate() {
    watched += Time::Delta(Clock::Unscaled);
    progress->fillAmount = Engine::Clamp01(watched / length);
    closeButton->SetActive(HasEnded());
    skipButton->SetActive(isRewarded && !HasEnded());
    if (HasEnded()) {
        status->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    } else {
        status->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Close", std::ceil(length - watched)));
    }
}

void SampleAdView::OnBack() {
    if (HasEnded() || isRewarded) {
        Dismiss(HasEnded());
    }
}

void SheetView::Layout(const Platform::Sheet& sheet) {
    Root().Add<Engine::Canvas>(Look::Order::Outside);
    Look::Dimmer(Root());
    const auto card = Look::Box(Root(), {Look::Size::CardWidth, 0});
    Engine::LayoutGroup& column = Look::FillAsColumn(card);
    column.fitsHeight = true;
    column.shrinksToFit = false;
    column.padding = {.top = 128, .bottom = 88};
    Look::Card(card, {}, Tone::Blue).Stretch();
    Look::Ribbon(card, sheet.title, Tone::Blue).At(Anchor::Top, {0, -14});
    Look::Icon(card, sheet.picture, 260);
    Look::Label(card, sheet.headline, Text::CardHeading);
    Look::Paragraph(card, sheet.body, 3);
    const auto buttons = Look::Row(card);
    for (const Platform::Sheet::Choice& choice : sheet.choices | std::views::reverse) {
        const bool agrees = &choice == &sheet.choices.front();
        Look::Button(buttons, choice.name, choice.text, agrees ? Tone::Green : Tone::Blue, Look::Size::HalfButton)
            .WithoutCoolDown()
            .OnClick(this, [this, agrees] { Dismiss(agrees); });
    }
    SpringIn(Root(), card);
}

void LayOutSampleBanner(Object& root, const Platform::Poster& poster) {
    root.Add<Engine::Canvas>(Look::Order::Banner);
    // The right end of the strip stays free for the button that offers to remove advertisements.
    const auto strip = Look::ListRow(root, {880, SafeAreaHandler::AdOffset - 36})
                           .At(Anchor::Bottom, {-80, SafeAreaHandler::AdOffset / 2 - 4});
    strip.Add<Engine::PointerHandler>();
    Look::Icon(strip, poster.picture, 130).At(Anchor::Left, {88, 4});
    Look::LeftLabel(strip, poster.headline, Text::CardHeading, {440, 70}).At(Anchor::Left, {395, 34});
    Look::LeftLabel(strip, poster.body, Text::CardSmall, {680, 50}).At(Anchor::Left, {515, -30});
    Look::Tag(strip, "SAMPLE AD", Tone::Orange, 240).At(Anchor::Right, {-138, 36});
}
