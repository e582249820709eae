#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Look.h"

class Pass;

/// A pass's own screen: its season at the top, and its ladder below.
class PassPanel : public UI::Panel {
public:
    static Task<> Open(std::string address, std::string previous = {});

    /// Glides to the tier that the player has reached, until the first touch.
    void SetUp();

protected:
    /// What each pass fills in its own way.
    struct Header {
        Look::Widget<Engine::Image> picture;
        Look::Widget<Engine::Label> name;
        Engine::Label& timeLeft;
        Object& banner;
    };

    Header LayOutPage(const Pass& shown, std::string_view title);

private:
    void LayOutLadder(Object& body);

    const Pass* pass = nullptr;
    Ref<Engine::ScrollView> scroll;
    CancellationSource focus;
};

class SeasonPassPanel final : public PassPanel {
public:
    void Layout();
};

class SeasonMissionPanel final : public PassPanel {
public:
    void Layout();
};

class EventPassPanel final : public PassPanel {
public:
    void Layout();
};

/// Sells the VIP track, and lists all that the pass holds.
class PassOfferPanel : public UI::Panel {
public:
    static void Open(const Pass& pass);

    void SetUp() { Show(); }
    void Layout(const Pass* pass, std::string_view name);
};

class SeasonPassOfferPanel final : public PassOfferPanel {
public:
    void Layout();
};

class SeasonMissionOfferPanel final : public PassOfferPanel {};

class EventPassOfferPanel final : public PassOfferPanel {};
