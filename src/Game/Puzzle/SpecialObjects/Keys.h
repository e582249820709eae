#pragma once

#include "Game/Economy/Shaker.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

class ScrewLock;

/// Sent by a key that has been collected; a lock that no key is flying to writes itself in.
class ScrewLockPackage {
public:
    Ref<ScrewLock> screwLock;
};

/// A key or a lock: when tapped, it shakes and says what is to be done.
class HintingObject : public SpecialObject {
public:
    void ShowTut();

    void OnDisable() override;

protected:
    void Layout(Engine::Sprite picture, std::string hintText, float secondsBetweenHints);

private:
    std::string hint;
    Shaker shaker;
    float pause = 0;
    double lastHintTime = 0;
};

/// Keeps taps from the bolt under it until a key arrives.
class ScrewLock final : public HintingObject {
public:
    static constexpr auto UnlockEffect = "ScrewLockUnlockEffect";

    void Layout();
    void Unlock();

    void OnEnable() override;

private:
    friend class LockKey;

    bool awaitsKey = false;  ///< One is on its way here.
};

/// What both keys do once they are won.
class LockKey : public HintingObject {
public:
    static constexpr auto Token = "ScrewKeyToken";

    /// Flies to a lock, if one is left, and opens it.
    void Collect();
};

/// Rides on a block, and is won with it.
class ScrewKey final : public LockKey {
public:
    void Layout();

    void OnEnable() override;
};

/// Lies under blocks, and is won when none covers it any more.
class HiddenScrewKey final : public LockKey {
public:
    void Layout();
    bool IsBlocked() const;

    void OnEnable() override;

private:
    Timer looking{*this};
};
