/*
 * Builds and drives the start-up screen. `Create` instantiates it from its address and `Layout`
 * builds it switched off. After `Show`, `SetProgress` moves the bar until either `Hide` fades the
 * screen out and destroys it, or `ShowFailure` puts a card in the bar's place. `OnStart` publishes
 * the instance and lets it survive scene changes.
 */
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/Utilities/SceneHelpers.h"
#include "Game/Look/Look.h"

namespace {
constexpr auto CloseTrigger = "Close";
constexpr float CloseSeconds = 0.3f;
constexpr std::size_t MaxReasonBytes = 300;
/// A path has no spaces to wrap at, so a longer word is broken.
constexpr std::size_t MaxWordBytes = 36;

std::string Wrappable(std::string_view text) {
    std::string broken;
    std::size_t wordBytes = 0;
    for (const char byte : text.substr(0, MaxReasonBytes)) {
        wordBytes = byte == ' ' ? 0 : wordBytes + 1;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, and breaking before
        // one would split the character. A plain 40-letter word comes out as 36 letters, a space
        // and 4.
        if (wordBytes > MaxWordBytes && (byte & 0xc0) != 0x80) {
            broken += ' ';
            wordBytes = 0;
        }
        broken += byte;
    }
    return broken;
}

}  // namespace

Task<Ref<LoadingScreen>> LoadingScreen::Create() {
    const Ref<Object> object = co_await Assets::InstantiateAsync(Address, Scenes::Active());
    co_return object->Require<LoadingScreen>();
}

void LoadingScreen::Layout() {
    Root().SetActive(false);
    Root().Add<Engine::Canvas>(Look::Order::Loading);
    Root().Add<CanvasCamera>();
    Look::Backdrop(Root());
    Look::Rays(Root(), 1500).At({0, -40});
    Look::Logo(Root()).At({0, 520});
    const auto picture = Look::Icon(Root(), {}, 620).At({0, -40});
    picture.Add<ImageSpriteSwitcher>().sprites = {"brand/cross", "brand/house", "brand/star"};
    Look::Sway(picture);

    const auto bar = Look::ProgressBar(Root(), {800, 90}).At(Anchor::Bottom, {0, 340});
    // Kept whole, so that `ShowFailure` can hide the bar and its label together.
    progressView = bar;
    progressBar = bar.fill;
    progressText = bar.label;
    SetProgress(0);

    const auto card = Look::Card(Root(), {Look::Size::CardWidth, 760}, Look::Tone::Red).At({0, -120}).Hidden();
    Look::Label(card, "The game could not start", Look::Text::CardHeading).At(Anchor::Top, {0, -110});
    failureText = Look::Label(card, "", Look::Text::CardSmall, {Look::Size::Content, 500}).At({0, -30});
    failureView = card;

    auto& animator = Root().Add<Engine::Animator>();
    animator.State("Open");
    // Destroys the screen at 0.3 s, just as the fade reaches zero.
    animator.State(CloseTrigger).Alpha(Root(), {{0, 1}, {CloseSeconds, 0}}).At(CloseSeconds, [this] { Deactive(); });
}

void LoadingScreen::OnStart() {
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
}

void LoadingScreen::Hide() {
    Root().Require<Engine::Animator>().SetTrigger(CloseTrigger);
}

void LoadingScreen::SetProgress(float progress) {
    progressBar->fillAmount = progress;
    // A progress of 0.456 gives 45.6, which is shown as `Loading 46%`.
    progressText->SetText(fmt::format("{}{}%", LOADING, Engine::RoundToInt(progress * 100)));
}

void LoadingScreen::ShowFailure(std::string_view reason) {
    progressView->SetActive(false);
    failureText->SetText(Wrappable(reason));
    failureView->SetActive(true);
}
