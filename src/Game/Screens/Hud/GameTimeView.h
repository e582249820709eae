#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// The round's clock. It ticks, shakes and flashes faster and faster as the time runs out, and is hidden, with its
/// more-time button, from a player who has unlimited time.
class GameTimeView final : public Component {
public:
    /// Gives the more-time button, hidden.
    Object& Layout();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowTokens();
    void OnLevelStart(const Game::LevelSession& session);
    void OnTimeUpdated(float timeLeft, float elapsedTime);
    void Tick(float shakeSeconds, float shakeStep, float amplitude);

    Ref<Object> clock;
    Ref<Engine::Label> timeText;
    Ref<Engine::Image> timeProgress;
    Ref<Engine::Image> fadeImg;
    Ref<Object> bonusTimeObj;
    int defaultTime = 1;  ///< Seconds that fill the bar.
    int index = 0;        ///< Clock steps so far.
    int sfxIndex = 0;
    bool isRunningOutOfTime = false;
    float frequency = 1;
    float phase = 0;
};
