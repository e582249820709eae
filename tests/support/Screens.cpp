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
/// Characters are measured by their ink, so a picture in the line of a text keeps clear of it but for rounding.
constexpr float AllowedInkOverlap = 1;

bool IsInside(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() && IsInside(*inner.Parent(), outer));
}

std::string Pixels(const Engine::Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool AreApart(const Engine::Rect& one, const Engine::Rect& other) {
    const Vec2 overlap = one.Intersection(other).Size();
    return std::min(overlap.x, overlap.y) <= AllowedOverlap;
}

bool Holds(const Engine::Rect& outer, const Engine::Rect& inner) {
    return outer.min.x <= inner.min.x + AllowedOverlap && outer.min.y <= inner.min.y + AllowedOverlap &&
           outer.max.x >= inner.max.x - AllowedOverlap && outer.max.y >= inner.max.y - AllowedOverlap;
}

/// Whether the text is drawn on the picture, as on its plate, a badge or a bar: the picture lies behind it, and holds
/// the text or at least its middle.
bool IsOn(const Drive::SeenText& text, const Drive::SeenPicture& picture) {
    const Engine::Rect middle = Engine::Rect::Around(text.drawn.Centre(), {});
    return picture.depth < text.depth &&
           (IsInside(text.label->Root(), picture.image->Root()) || Holds(picture.pixels, middle));
}

/// A picture that meets a text along half its height or more stands in its line, and must keep clear of its characters;
/// one that meets it at a corner, above or below may touch it as plates touch.
bool Meets(const Drive::SeenText& text, const Drive::SeenPicture& picture) {
    const Vec2 overlap = text.drawn.Intersection(picture.pixels).Size();
    const bool isInLine = overlap.y >= text.drawn.Size().y / 2;
    return isInLine ? overlap.x > AllowedInkOverlap : std::min(overlap.x, overlap.y) > AllowedOverlap;
}

/// Whether the characters of a text run into a picture beside them, as a player would see it. Meant are: a picture
/// that the text is drawn on; the backdrop of a whole screen; one of another screen, which may come and go over it;
/// one drawn over the whole text, which hides it; and one behind the text that the text's own plate hides where the
/// two meet.
bool RunsInto(const Drive::SeenText& text, const Drive::SeenPicture& picture,
              const std::vector<Drive::SeenPicture>& pictures) {
    const Object& label = text.label->Root();
    const Object& image = picture.image->Root();
    const Engine::Rect meeting = text.drawn.Intersection(picture.pixels);
    const bool isHidden = std::ranges::any_of(pictures, [&](const Drive::SeenPicture& plate) {
        return plate.depth > picture.depth && IsOn(text, plate) && Holds(plate.pixels, meeting);
    });
    const bool isMeant = !Meets(text, picture) || IsInside(image, label) || IsOn(text, picture) ||
                         picture.pixels.Size().x >= ScreenWidth ||
                         label.GetInParents<UI::Panel>() != image.GetInParents<UI::Panel>() ||
                         (picture.depth > text.depth && Holds(picture.pixels, text.drawn)) || isHidden ||
                         label.GetInParents<Engine::ScrollView>() != image.GetInParents<Engine::ScrollView>();
    return !isMeant;
}

void ExpectTidy(Drive::Driver& game) {
    const std::vector<Drive::SeenPicture> pictures = game.Pictures();
    for (const Drive::SeenText& seen : game.Texts()) {
        EXPECT_FALSE(seen.overflows) << "overflows its box: " << seen.text;
        for (const Drive::SeenPicture& picture : pictures) {
            EXPECT_FALSE(RunsInto(seen, picture, pictures))
                << fmt::format("\"{}\" at {} runs into the picture {} at {}", seen.text, Pixels(seen.drawn),
                               picture.name, Pixels(picture.pixels));
        }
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
            const bool isMeant =
                IsInside(*one->shownBy, *other->shownBy) || IsInside(*other->shownBy, *one->shownBy) ||
                std::max(one->pixels.Size().x, other->pixels.Size().x) >= ScreenWidth ||
                one->shownBy->GetInParents<Engine::ScrollView>() != other->shownBy->GetInParents<Engine::ScrollView>();
            EXPECT_TRUE(isMeant || AreApart(one->pixels, other->pixels))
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
