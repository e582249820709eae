#include "Game/Puzzle/Board/Board.h"

#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Skins.h"

namespace {
/// The room that a board's picture has for its shadow.
constexpr Vec2 PictureMargins{0.3f, 0.4f};
}  // namespace

void Board::Layout() {
    using Game::Tormelk::Config::BoardArea;
    Root().At(BoardArea.Centre());
    Root().Add<Engine::SpriteRenderer>("board/board_maple", Look::Order::Board).size =
        BoardArea.Size() + PictureMargins;
}

void Board::OnEnable() {
    Skins::ShowEquipped(EItemGroupType::Board, Root().Require<Engine::SpriteRenderer>());
}
