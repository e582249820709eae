#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Theme.h"

/// A picture over a ribbon, shown for a moment by whoever opens it. A tap anywhere closes it sooner.
class RoundNotice : public UI::Panel {
public:
    struct Face {
        std::string picture;
        std::string title;
        std::string line;
        Look::Tone tone;
        std::string sound;
    };

    void SetUp() { Show(); }
    void Next() { Close(); }
    void Layout(const Face& face);

protected:
    Ref<Engine::Label> titleText;
};

class TimeOutPanel final : public RoundNotice {};

/// Names why the level was lost, before the lose screen.
class GameLosePanel final : public RoundNotice {};

/// Celebrates the last key of an Adventure level.
class ChallengeLevelClearPanel final : public RoundNotice {};

/// Warns of a very hard level.
class ExtremeLevelPanel final : public RoundNotice {};

class LevelClearPanel final : public RoundNotice {
public:
    /// `round` counts from 1.
    void SetUp(int round);
};
