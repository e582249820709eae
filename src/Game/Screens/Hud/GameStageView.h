#pragma once

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/StateHandler.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// The marker of one round: `Lock` while it lies ahead, `Current`, and `Unlock` once it is won.
class SubLevelItem final : public Component {
public:
    void Layout();
    void Set(UI::StateHandler::StatusState state);

private:
    Ref<UI::StateHandler> face;
    Ref<Engine::ParticleSystem> triggerPS;
};

/// The level's number, a marker for each round, and the flash that names a round as it starts.
class GameStageView final : public Component {
public:
    static void RegisterFinishIcon();

    /// The flash appears in the middle of `screen`.
    void Layout(Object& screen);
    void OnCreate() override;

private:
    void OnLevelInit(const Game::LevelSession& session);
    void OnLevelStart(const Game::LevelSession& session);
    Task<> FlashRound(int number);
    Task<> ShowRoundFinish(int round);

    Ref<Engine::Label> levelText;
    Ref<Engine::Label> roundText;
    Ref<Object> subLevelHolder;
    std::vector<Ref<SubLevelItem>> levelIcons;
};

/// The level's number over the mode's title.
class GameModeStageView final : public Component {
public:
    void Layout();
    void OnCreate() override;

private:
    Ref<Engine::Label> levelText;
    Ref<Engine::Label> modeText;
};

/// The round's line of advice.
class GameUITutText final : public Component {
public:
    void Layout();
    void OnCreate() override;

private:
    Ref<Engine::Label> text;
};
