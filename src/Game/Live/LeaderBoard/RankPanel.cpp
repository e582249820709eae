/*
 * Shows the public board with the player's own place beneath it. SetUp makes sure there is a name,
 * publishes if the score or name differs from what was last published, fills the list and then
 * shows the panel. The player's own row is requested separately and appears when its answer
 * arrives. The waits on the board, the rank and the publishing pause are tied to the panel's life,
 * so closing it ends them.
 */
#include "Game/Live/LeaderBoard/RankPanel.h"

#include "Engine/Graphics/Font.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Live/LeaderBoard/PlayerNameEditPanel.h"
#include "Game/Live/LeaderBoard/ScreenKeys.h"
#include "Game/Look/Look.h"
#include "Platform/Text.h"

namespace {
constexpr Vec2 RowSize{Look::Size::Content, 124};
constexpr int OverlayCloseSeconds = 5;
// Pause between publishing and reading, to give the new entry time to turn up in the board.
constexpr float PublicationSettlesInSeconds = 1;
// What a server sends is cut to what the screen can show.
constexpr std::size_t MostRows = 100;
/// Far more than a row can show, so that any name or score that is cut ends in an ellipsis.
constexpr std::size_t LongestName = 100;
constexpr std::size_t LongestScore = 40;

/// What the board was last told of the player, so that each new score or name is told once.
constexpr auto PublishedEntryKey = "LeaderBoardPublished";

// The current level is not finished yet, so a player on level 1 scores 0 and one on level 13
// scores 12.
int PlayerScore() {
    return Game::GlobalProperty::CurrentMainLevel() - 1;
}

// A score of 12 under the name Ann gives "12|Ann". A change in either part makes the text differ
// from the stored one, which is what triggers a new publication.
std::string PlayerEntry() {
    return fmt::format("{}|{}", PlayerScore(), PlayerSave().userData.UserName());
}

// Cuts after decoding, so the limit counts characters rather than bytes and cannot split one in
// the middle. Line breaks become spaces because a row has a single line.
std::string OneLine(std::string_view text, std::size_t characters) {
    std::u32string line = Engine::DecodeUtf8(text).substr(0, characters);
    std::ranges::replace(line, U'\n', U' ');
    return Engine::EncodeUtf8(line);
}

}  // namespace

void LeaderBoardPlayerRow::Layout(bool isOwn) {
    // Hidden until Fill has something to show, so a row without data does not appear with blank
    // labels.
    Root().Sized(RowSize).SetActive(false);
    (isOwn ? Look::Plate(Root(), RowSize, Look::Tone::Green) : Look::ListRow(Root(), RowSize)).Stretch();
    const Look::Text style = isOwn ? Look::Text::Body : Look::Text::CardBody;
    // From the left: the medal of the first three, the place and name, and the score, right-aligned against the star
    // at the right. Nine figures fit the score's box.
    medal = Look::Icon(Root(), {}, 84).At(Anchor::Left, {64, 6});
    text = Look::LeftLabel(Root(), "", style, {370, 90}).At(Anchor::Left, {305, 6});
    text->wraps = false;
    scoreText = Look::Label(Root(), "", style, {170, 70}).At(Anchor::Right, {-175, 6});
    scoreText->align = Engine::Label::Align::Right;
    Look::Icon(Root(), "icons/star", 52).At(Anchor::Right, {-48, 8});
}

void LeaderBoardPlayerRow::Fill(int rank, std::string_view player, std::string_view score) {
    text->SetTextCut(fmt::format("{0}. {1}", rank, OneLine(player, LongestName)));
    scoreText->SetTextCut(OneLine(score, LongestScore));
    // Set both ways because rows come from a pool: one that showed place 2 may next show place 7
    // and must lose its medal.
    const bool hasMedal = rank >= 1 && rank <= 3;
    medal->Root().SetActive(hasMedal);
    if (hasMedal) {
        medal->sprite = fmt::format("emoji/medal{}", rank);
    }
    Root().SetActive(true);
}

void RankPanel::Layout() {
    const auto card = Look::PopUp(*this, "Leaderboard");
    Look::Label(card, "Levels completed", Look::Text::CardSmall);
    const auto well = Look::Well(card, {Look::Size::Content + 32, 940});
    pool = Look::ScrollList(well, {Look::Size::Content, 920}, 12).content.Add<Game::Pooling::PoolHandler>();
    pool->AddTemplate<LeaderBoardPlayerRow>(false);
    // The outer box holds the row's space in the card while the row inside it is still hidden.
    playerRow = Look::Box(Look::Box(card, RowSize)).Add<LeaderBoardPlayerRow>();
    playerRow->Layout(true);
}

Task<> RankPanel::SetUp() {
    // If the prompt is closed without a name, the panel is destroyed before it was ever shown.
    if (PlayerSave().userData.UserName().empty() && !co_await AskForName()) {
        co_return Destroy();
    }
    if (PlayerSave().propertyData.GetString(PublishedEntryKey) != PlayerEntry()) {
        co_await PublishAndFetchScore();
    } else {
        co_await FetchList();
    }
    // Not awaited, so a slow rank answer does not hold back the board.
    UpdatePlayerScore().Forget();
    Show();
}

Task<bool> RankPanel::AskForName() {
    const auto prompt = co_await UI::PanelManager::Open<PlayerNameEditPanel>(UI::Key::PlayerNameEditPanel, nullptr);
    co_await prompt->WaitForClose();
    co_return !PlayerSave().userData.UserName().empty();
}

Task<> RankPanel::PublishAndFetchScore() {
    co_await WaitingPanel::ShowAsync(1, OverlayCloseSeconds);
    // Taken before the request, so the stored text matches what was sent even if the score or name
    // changes during the wait.
    const std::string entry = PlayerEntry();
    if (co_await Service::Get<Service::LeaderBoardService>().PublishScore(
            PlayerScore(), DateTime::DeviceUtcNow().ToLocalTime().Ticks())) {
        // Stored only on success, so a failed publication is tried again at the next opening.
        PlayerSave().propertyData.SetString(PublishedEntryKey, entry);
    }
    co_await Delay(PublicationSettlesInSeconds, WhileAlive());
    co_await FetchList();
}

Task<> RankPanel::FetchList() {
    co_await WaitingPanel::ShowAsync(1, OverlayCloseSeconds);
    const auto board =
        co_await WithCancellation(Service::Get<Service::LeaderBoardService>().GetLeaderBoard(), WhileAlive());
    WaitingPanel::Hide();
    // Leaves before the pool is cleared, so a missing or empty board keeps the rows as they are.
    // SetUp still goes on to show the panel.
    if (!board || board->entry.empty()) {
        co_return;
    }
    pool->Clear();
    // The smaller of the two sizes keeps the span within the board: 40 entries give 40 rows, 250
    // give 100.
    for (const auto& entry : std::span(board->entry).first(std::min(board->entry.size(), MostRows))) {
        pool->Get<LeaderBoardPlayerRow>().SetUp(entry);
    }
}

Task<> RankPanel::UpdatePlayerScore() {
    const std::optional<int> position =
        co_await WithCancellation(Service::Get<Service::LeaderBoardService>().GetRank(), WhileAlive());
    // Positions count from 0, so 0 is shown as place 1. The upper bound keeps the + 1 from
    // overflowing, and without a usable position the row stays hidden.
    if (position && *position >= 0 && *position < std::numeric_limits<int>::max()) {
        playerRow->SetUp(*position + 1, PlayerSave().userData.UserName(), PlayerScore());
    }
}
