#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/DataManagement/DateTime.h"
#include "Game/Prelude.h"

class Pass;

// What names, pictures and dates a season. Each of these sits on the label or image that it fills.

Engine::Sprite TokenIcon(const Pass& pass);

class SeasonMissionSeasonText final : public Component {
public:
    /// "{0}" in it stands for the season's title.
    explicit SeasonMissionSeasonText(std::string withTitle) : format(std::move(withTitle)) {}

    /// An ended season leaves the text as it is.
    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string format;
};

class SeasonMissionArt final : public Component {
public:
    void OnEnable() override;
};

/// The time until a season's end, kept current.
class TimeLeftView : public Component {
public:
    static constexpr auto FORMAT = "{0}D {1}h:{2}m";
    static constexpr auto ENDED = "Ended";

    void UpdateText();

    void OnEnable() override;
    void OnDisable() override { refreshing.Stop(); }

protected:
    virtual DateTime EndDate() const = 0;
    virtual std::string Describe(TimeSpan left) const;

private:
    Timer refreshing{*this};
};

class SeasonPassTimeLeftView final : public TimeLeftView {
    DateTime EndDate() const override;
};

class SeasonMisionTimeLeftView final : public TimeLeftView {
    DateTime EndDate() const override;
};

/// Only the switch ends an event, so one that has no date, or has outlived it, is still on.
class EventTimeLeftView final : public TimeLeftView {
    DateTime EndDate() const override;
    std::string Describe(TimeSpan left) const override;
};
