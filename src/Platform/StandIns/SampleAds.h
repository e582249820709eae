/*
 * Declares a sample mediation, which tracks the loaded formats and the banner's state, and a
 * sample ad network, which hands out app-open and native ads as shared objects. Both refer to a
 * backstage that they do not own and that must outlive them.
 */
#pragma once

#include "Platform/AdNetwork.h"
#include "Platform/Mediation.h"
#include "Platform/StandIns/Backstage.h"

#include <set>

// Stand-ins that advertise things which do not exist.
namespace Platform::StandIns {

class SampleMediation final : public Mediation {
public:
    explicit SampleMediation(Backstage& shared) : backstage(shared) {}

    void Initialize(const Settings& settings, Listener& gameListener) override;
    bool IsLoaded(Format format) const override { return loaded.contains(format); }
    void Load(Format format) override;
    void Show(Format format, const std::string& placement) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SetPauseGame(bool pause) override { pausesGame = pause; }
    void OnAppPause(bool pause) override { backstage.Note("ads", pause ? "app_paused" : "app_resumed"); }
    void LaunchTestSuite() override;

private:
    void ShowBanner();
    void Play(Format format);
    void Finish(Format format, bool watchedToEnd);
    void Earn(Format format);
    void Tell(Format format, Event event, const Error& error = {});

    Backstage& backstage;
    // Not owned. Null until Initialize; Tell allows for that, but Earn uses it directly.
    Listener* listener = nullptr;
    // Show removes a full-screen format, while a banner stays until DestroyBanner.
    std::set<Format> loaded;
    // True from a banner's Load until DestroyBanner.
    bool isBannerWanted = false;
    bool isBannerShown = false;
    // Read when a full-screen ad starts, so a change applies from the next one.
    bool pausesGame = false;
    // Counts the posters of banners and full-screen ads together, so they share one rotation.
    int shown = 0;
};

class SampleAdNetwork final : public AdNetwork {
public:
    explicit SampleAdNetwork(Backstage& shared) : backstage(shared) {}

    void Initialize(std::function<void()> onReady) override { backstage.Later(std::move(onReady)); }
    void LoadAppOpenAd(const std::string& unitId, std::function<void(std::shared_ptr<AppOpenAd>)> onDone) override;
    void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onDone) override;

private:
    Backstage& backstage;
    // Shared by app-open and native ads, which therefore take turns through the same posters.
    int loads = 0;
};

}  // namespace Platform::StandIns
