#pragma once

#include "Game/Prelude.h"

/// Marks the strip that is kept for the banner, while the player sees advertisements.
class ADBannerPlaceHolder final : public Component {
public:
    void Layout();
    void OnUpdated(bool isAd);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> removeAdBtn;
};

/// Opens the offer to remove advertisements, and stays away while that is open.
class RemoveBannerAdButton final : public Component {
public:
    Task<> Select();
};

/// Keeps the banner's place empty for a new player, until the networks have started.
class BannerPlace final : public Component {
public:
    void Layout();
    void OnUpdate() override;

private:
    Ref<Object> placeHolder;
};
