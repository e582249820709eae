#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Live/LeaderBoard/LeaderBoardService.h"

class LeaderBoardPlayerRow final : public Component {
public:
    /// The player's own row stands out.
    void Layout(bool isOwn);
    void SetUp(int rank, std::string_view player, int highScore) { Fill(rank, player, std::to_string(highScore)); }
    void SetUp(const LeaderBoard::LeaderBoardEntry& entry) { Fill(entry.rank, entry.text, entry.score); }

private:
    void Fill(int rank, std::string_view player, std::string_view score);

    Ref<Engine::Label> text;
    Ref<Engine::Label> scoreText;
    Ref<Engine::Image> medal;
};

/// The public board, and below it the player's own place.
class RankPanel final : public UI::Panel {
public:
    /// Asks for a name first, if the player has none. A new score or name is published before the board is read.
    Task<> SetUp();
    void Layout();

private:
    Task<bool> AskForName();
    Task<> PublishAndFetchScore();
    Task<> FetchList();
    Task<> UpdatePlayerScore();

    Ref<Game::Pooling::PoolHandler> pool;
    Ref<LeaderBoardPlayerRow> playerRow;
};
