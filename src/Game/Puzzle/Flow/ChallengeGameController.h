#pragma once

#include "Game/Puzzle/Flow/GameController.h"

class GameTut;
struct Reward;

namespace Game {

/// The level flow that all modes share: from round to round, to a win or a loss, and on to the next level.
/// A mode derives from it to open its own screens.
class ChallengeGameController : public GameController {
public:
    static constexpr int Stars = 3;

    Ref<GameTut> gameTut;  ///< Set up in every round of the first level.
    float cameraRatio = 1.1f;
    float offsetY = -0.25f;

    Task<> Initialize(std::shared_ptr<LevelSession> session) override;
    void LoadEvent() override;
    Task<> InitializeLevel(std::string startPlace) override;
    Task<> PrepareLevel() override;
    Task<> StartBattle() override;
    Task<> Finish() override;
    Task<> Lose(ELoseReason reason) override;
    void ClearTimer() override;
    void Clear() override { Session->Clear(); }
    void OnDestroy() override;

    /// For the end screen, when the player goes on.
    Task<> ContinueNextLevel();

protected:
    virtual Task<> ShowGamePanel() = 0;
    virtual Task<> ShowEndGame();
    virtual Task<> ShowLosePanel();
    virtual void SaveProgress();
    virtual void GrantReward();

    std::vector<Reward> LevelRewards() const;
    /// The chest, when the level on the board is the last of its pack.
    std::vector<Reward> PackRewards() const;
    /// Saves them as owed, until the end screen or the next start pays them.
    void AddUnclaimed(const std::vector<Reward>& rewards);

private:
    static constexpr float RestingCameraRatio = 1.2f;  ///< Before and after a level.
    static constexpr float CameraMovePerFrame = 0.1f;

    Task<> BuildRound(int round, CancellationToken token);
    Task<> PreloadLaterRounds();
    Task<> HoldForPreStart(CancellationToken token);
    void StartTutorial();
    Task<> CountDown(int seconds);
    void OnLevelClear(bool result, ELoseReason reason);

    Task<> GoToNextRound();
    Task<> StartNextRound(ScopeGuard inputBlock, CancellationToken token);
    Task<> WinLevel();
    Task<> OfferMoreTime();
    Task<> LoseLevel(ELoseReason reason);
    Task<bool> ChoosesRandomLevels();
    /// Keeps taps and the back key from the screens and the board, until the guard goes.
    ScopeGuard BlockInput();

    Task<> preloading;
    bool isBoardCleared = false;  ///< The last block may fall while the time offer is open.
};

}  // namespace Game
