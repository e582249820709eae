#include "Game/Outside/OutsidePresenter.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Canvas.h"
#include "Game/Look/Theme.h"
#include "Game/Outside/OutsideViews.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Platform/Outside.h"

#include <cctype>

namespace {

/// "App open" gives "AppOpenAd".
std::string NameOf(const Platform::FullScreenAd& ad) {
    std::string name;
    bool startsWord = true;
    for (const char character : ad.kind) {
        if (character == ' ') {
            startsWord = true;
        } else {
            name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
            startsWord = false;
        }
    }
    return name + "Ad";
}

}  // namespace

void OutsidePresenter::OnCreate() {
    Scenes::KeepAcrossScenes(Root());
    Platform::Outside().SetPresenter(this);
}

void OutsidePresenter::OnDestroy() {
    Platform::Outside().SetPresenter(nullptr);
}

void OutsidePresenter::Play(const Platform::FullScreenAd& ad, std::function<void(bool)> onClosed) {
    Scenes::Build(Root(), NameOf(ad), [&](Object& root) {
        root.Add<SampleAdView>(onClosed, ad.pausesGame ? PauseGame() : ScopeGuard()).Layout(ad);
    });
}

void OutsidePresenter::Ask(const Platform::Sheet& sheet, std::function<void(bool)> onAnswered) {
    Scenes::Build(Root(), sheet.name.empty() ? "Sheet" : sheet.name,
                  [&](Object& root) { root.Add<SheetView>(onAnswered, PauseGame()).Layout(sheet); });
}

void OutsidePresenter::SetBanner(const std::optional<Platform::Poster>& poster) {
    if (banner) {
        banner->Destroy();
    }
    if (poster) {
        banner = Scenes::Build(Root(), "SampleBanner", [&](Object& root) { LayOutSampleBanner(root, *poster); });
    }
}

ScopeGuard OutsidePresenter::PauseGame() {
    if (pauses++ == 0) {
        timeScaleBeforePause = Time::Scale();
        Time::SetScale(0);
        Engine::AudioSource::SetAllPaused(true);
    }
    return ScopeGuard([self = Ref(this), level = std::make_shared<ScopeGuard>(Game::LevelPause::Hold())] {
        if (self && --self->pauses == 0) {
            // The game may have ended a freeze of its own in the meantime.
            Time::SetScale(std::max(Time::Scale(), self->timeScaleBeforePause));
            Engine::AudioSource::SetAllPaused(false);
        }
        level->Release();
    });
}
