/*
 * Draws the board's backdrop over the configured area in the equipped skin, or in the maple
 * picture when there is none.
 */
#include "Game/Puzzle/Board/Board.h"

#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Skins.h"

namespace {
/// The room that a board's picture has for its shadow.
constexpr Vec2 PictureMargins{0.3f, 0.4f};
}  // namespace

Engine::Sprite Board::Picture() {
    const Engine::Sprite skin = Skins::Equipped(EItemGroupType::Board);
    return skin ? skin : Engine::Sprite("board/board_maple");
}

void Board::Layout() {
    using Game::Tormelk::Config::BoardArea;
    Root().At(BoardArea.Centre());
    Root().Add<Engine::SpriteRenderer>(Picture(), Look::Order::Board).size = BoardArea.Size() + PictureMargins;
}

void Board::OnEnable() {
    // The equipped skin may have changed while the object was inactive. Layout must already have
    // added the renderer.
    Root().Require<Engine::SpriteRenderer>().sprite = Picture();
}
