#include "support/Screens.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "support/Phone.h"

namespace {
constexpr float SettlingSeconds = 1.5f;
constexpr int ScreenWidth = 540;
/// Plates have soft edges, so buttons may touch by this many pixels.
constexpr float AllowedOverlap = 6;

bool IsInside(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() && IsInside(*inner.Parent(), outer));
}

void ExpectTidy(Drive::Driver& game) {
    for (const Drive::SeenText& seen : game.Texts()) {
        EXPECT_FALSE(seen.overflows) << "overflows its box: " << seen.text;
    }
    const Engine::Rect screen{Vec2::All(-AllowedOverlap), Engine::ScreenSize() + Vec2::All(AllowedOverlap)};
    for (const UIHandler::UIButton* button :
         UI::PanelManager::Instance->Stack().back()->Root().GetAllInChildren<UIHandler::UIButton>(false)) {
        const Engine::Rect bounds = button->Root().WorldBounds();
        const bool isOnScreen = screen.Contains(Drive::Driver::ToPixels(bounds.min)) &&
                                screen.Contains(Drive::Driver::ToPixels(bounds.max));
        EXPECT_TRUE(isOnScreen || button->Root().GetInParents<Engine::ScrollView>())
            << "off the screen: " << button->Root().name;
    }
    // Every button, and on a HUD, which shows many things at once over the board, every text too.
    struct Piece {
        Engine::Rect pixels;
        const Object* shownBy;
        std::string name;
    };
    std::vector<Piece> pieces;
    for (const Drive::SeenButton& button : game.Buttons()) {
        pieces.push_back({button.pixels, &button.button->Root(), button.name});
    }
    const bool isHud = dynamic_cast<const GamePanel*>(UI::PanelManager::Instance->Stack().back()) != nullptr;
    for (const Drive::SeenText& text : isHud ? game.Texts() : std::vector<Drive::SeenText>{}) {
        pieces.push_back({text.pixels, &text.label->Root(), fmt::format("\"{}\"", text.text)});
    }
    for (auto one = pieces.begin(); one != pieces.end(); ++one) {
        for (auto other = one + 1; other != pieces.end(); ++other) {
            const Vec2 overlap = one->pixels.Intersection(other->pixels).Size();
            const bool isMeant =
                IsInside(*one->shownBy, *other->shownBy) || IsInside(*other->shownBy, *one->shownBy) ||
                std::max(one->pixels.Size().x, other->pixels.Size().x) >= ScreenWidth ||
                one->shownBy->GetInParents<Engine::ScrollView>() != other->shownBy->GetInParents<Engine::ScrollView>();
            EXPECT_TRUE(isMeant || std::min(overlap.x, overlap.y) <= AllowedOverlap)
                << one->name << " and " << other->name << " overlap";
        }
    }
}

class ScreenTest final : public testing::Test {
public:
    ScreenTest(ScreenCase screenCase, int heightInNinths) : row(std::move(screenCase)), ninths(heightInNinths) {}

    void TestBody() override {
        Phone phone;
        phone.options.size = {ScreenWidth, ScreenWidth * ninths / 9};
        phone.Run([this](Drive::Driver& game) {
            row.open(game);
            std::string screen;
            game.Until(
                [&] {
                    for (const std::string& open : game.Screens()) {
                        screen = (row.name + "_").starts_with(open + "_") ? open : screen;
                    }
                    return !screen.empty();
                },
                row.name);
            game.Wait(SettlingSeconds);
            ShootIfAsked(game, fmt::format("{}_{}", row.name, ninths));
            ASSERT_TRUE(game.IsOpen(screen));
            ExpectTidy(game);
            if (row.leftBy == ScreenCase::Never) {
                return;
            }
            row.leftBy == ScreenCase::Back ? game.Back() : game.Tap(row.leftBy);
            game.UntilScreenGone(screen);
        });
    }

private:
    ScreenCase row;
    int ninths;
};

}  // namespace

ScreenCases::ScreenCases(std::initializer_list<ScreenCase> rows) {
    for (const ScreenCase& row : rows) {
        for (const int ninths : {16, 21}) {
            testing::RegisterTest("Screens", fmt::format("{}_{}", row.name, ninths).c_str(), nullptr, nullptr, __FILE__,
                                  __LINE__, [=]() -> testing::Test* { return new ScreenTest(row, ninths); });
        }
    }
}

void ShootIfAsked(Drive::Driver& game, const std::string& name) {
    if (const char* folder = std::getenv("TORMELK_SHOTS")) {
        std::filesystem::create_directories(folder);
        game.Shot(std::filesystem::path(folder) / (name + ".png"));
    }
}
