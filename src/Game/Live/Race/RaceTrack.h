#pragma once

#include "Game/DataManagement/RaceData.h"
#include "Game/Look/Look.h"

/// A racer's car, which follows the record along its parent's rectangle.
class SmartRaceRacerSlot : public Component {
public:
    void SetUp(const DataManagement::RaceUser& racer);

    void OnUpdate() override;
    void OnDisable() override { following.Stop(); }

protected:
    /// Where the car stands with that share of the levels behind it.
    virtual Vec2 PlaceFor(int rank, float progress) const = 0;
    /// Upright cars point to the top. The name and flag go wherever there is room.
    void LayOutCar(float degrees, Vec2 flagAt, Vec2 nameAt, float nameWidth);

    Vec2 rectSize;

private:
    void SetProgress();

    std::string racerId;  ///< Not the racer itself, which a claim takes out of the record.
    Vec2 destination;
    Ref<Engine::Image> carImg;
    Ref<Engine::Image> flagImg;
    Ref<Engine::Label> racerNameText;
    Ref<Engine::Label> levelText;
    Ref<Object> levelObj;
    Timer following{*this};
};

/// Keeps its own lane, from left to right.
class SmartRaceRacerSlotHorizontal final : public SmartRaceRacerSlot {
public:
    static constexpr float LaneHeight = 130;

    void Layout();

private:
    Vec2 PlaceFor(int rank, float progress) const override;
};

/// Drives upwards, in the lane of its present rank.
class SmartRaceRacerSlotVertical final : public SmartRaceRacerSlot {
public:
    /// By rank, from the middle of the track.
    static constexpr std::array<float, 5> columnPositions{0, -196, 196, -392, 392};

    void Layout();

private:
    Vec2 PlaceFor(int rank, float progress) const override;
};

/// Puts the racers of the record on its object, as rows of that object's pool.
class SmartRaceProgressView final : public Component {
public:
    void OnStart() override;
};
