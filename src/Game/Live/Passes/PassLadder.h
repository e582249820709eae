#pragma once

#include "Game/Frameworks/UIHandler/StateHandler.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Look/Look.h"

// The ladder of any pass. Its tiers climb from the bottom, tier 0 one row up.

/// One tier of one track, which a tap claims.
class SeasonPassRewardSlot final : public Component {
public:
    static constexpr float Size = 246.15f;  ///< The height of a row.
    static constexpr float Width = 380;

    void SetUp(const Pass& owner, Pass::ETrack track, int tier);
    void Layout();
    void CollectReward();

private:
    void SetView();
    void OnUpdated(DataManagement::EResource changed, int value, int previousValue);

    const Pass* pass = nullptr;
    Pass::ETrack type{};
    int index = 0;
    double time = 0;  ///< Game time of its last claim.
    Ref<Object> finishObj;
    Ref<Object> lockObj;
    Ref<Object> claimTag;
    Ref<UI::StateHandler> state;
};

/// The column of one track.
class SeasonPassFreeSectionView final : public Component {
public:
    SeasonPassFreeSectionView(const Pass& owner, Pass::ETrack track) : pass(owner), type(track) {}

    void OnCreate() override;

private:
    const Pass& pass;
    Pass::ETrack type;
};

namespace Game::SeasonPass {

/// The bar between the columns, with a marker at each tier. Its object reaches from the bottom to the last tier.
class PlayProgressView final : public Component {
public:
    explicit PlayProgressView(const Pass& owner) : pass(owner) {}

    void OnCreate() override;

private:
    void SetUpMarker();
    void SetProgress();

    const Pass& pass;
};

}  // namespace Game::SeasonPass

/// A bar towards the next tier. It hides while there is none, or no token yet.
class SeasonPassOfferView final : public Component {
public:
    static Look::Widget<SeasonPassOfferView> Build(Object& parent, const Pass& pass, float width);

    void OnEnable() override;

private:
    const Pass* pass = nullptr;
    Ref<Engine::Image> progressBar;
    Ref<Engine::Label> progressText;
};
