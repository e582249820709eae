/*
 * Declares the race page: SetUp shows it, and its private handlers keep podium and footer in step
 * with the saved race.
 */
#pragma once

#include "Engine/Animation/Feedback.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Look.h"

class SmartRaceRankView;

/// The race while it runs, and its result afterwards.
class SmartRaceProgressPanel final : public UI::Panel {
public:
    static void Open();

    void SetUp();
    void Layout();
    void Continue();
    void Claim();
    Task<> ClaimBonusReward();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOutTrack(Object& body);
    void LayOutButtons(Object& body);
    void UpdateView();
    void SetResult();
    void OnRacerFinishLevel(const DataManagement::RaceUser& racer);
    void MarkPlace(int rank);

    // Index 0 is first place; Layout fills it in order of rank.
    std::vector<Ref<SmartRaceRankView>> rankViews;
    Ref<ObjectStateHandler> buttons;
    Ref<Engine::Label> rankText;
    Ref<Engine::FeedbackSequence> raceFinishFB;
    Ref<UIHandler::UIButton> claimBonusBtn;
    Ref<UIHandler::UIButton> claimBtn;
    // Raised while ClaimBonusReward waits for its ad and pays.
    bool isBusy = false;
};
