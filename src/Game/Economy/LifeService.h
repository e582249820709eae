#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/Services/ServiceHandler.h"

/// Lives gate play. They come back one at a time up to a maximum, which rewards may exceed, and while they are
/// unlimited none is needed or taken.
class LifeService final : public Service::ServiceSO {
public:
    static int Life();
    static bool HasUnlimitLife();
    int Max() const { return maxLife; }
    /// Seconds for one life. With 0 or less none ever comes back.
    int GenerateTime() const { return generateTime; }
    int GetGenerateTimeLeft() const;

    /// Tells `onAction` the answer too. With `showOffer`, a player who has none is offered more: at once, or from
    /// inside a level, when next at home.
    bool HasLife(std::function<void(bool)> onAction = {}, bool showOffer = false);
    /// `HasLife`, and then takes the life.
    void UseLife(std::function<void(bool)> onAction = {}, bool showOffer = false);
    /// Takes nothing from a player who has fewer. Saves, like `AddLife`.
    static void ConsumeLife(int total);
    static void AddLife(int total);
    /// Adds the lives that time has earned. False when they were full already.
    bool Check();

    Task<> OnStarted() override;
    Task<> OnDestroyed() override;

private:
    void UpdateGenerateTime();
    void RestartClock();
    void StartLoop();
    void OnLifeFull();
    void OnResourceUpdated(DataManagement::EResource type, int value, int previousValue);
    void OnHomeLoaded(int loadCount);

    int maxLife = 0;
    int generateTime = 0;
    bool showOfferOnNextHomeLoad = false;
    Timer loop{*this};
};
