#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Boosters/EBooster.h"

namespace Game {
class PaymentRow;
}

/// Sells the booster that gets the player past a special object. The game is paused while it is open.
class ObjectStuckPanel final : public UI::Panel {
public:
    /// Exactly one of the two callbacks runs; closing the screen unpaid declines.
    void SetUp(EBooster offered, DataManagement::EResource resource, Action whenPurchased, Action whenDeclided);
    void SetObject(const std::string& objectID);
    void Layout();

    void Declide() { Answer(onDeclided); }
    void Close() override { Declide(); }

private:
    void OnPurchased(DataManagement::EResource resourceType);
    void Answer(Action answer);

    EBooster booster{};
    Action onPurchased;
    Action onDeclided;
    Ref<Engine::Image> iconImg;
    Ref<Engine::Label> descriptionText;
    Ref<Game::PaymentRow> payments;
    ScopeGuard pause;
};
