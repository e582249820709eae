#pragma once

#include "Game/Prelude.h"

class Bolt;
class HoleSpot;

/// A box with a row of slots for the bolts of one colour.
class BoltTray final : public Component {
public:
    int id = 0;
    std::vector<Ref<HoleSpot>> holes;

    /// `levels` has the level of each slot.
    void SetUp(int colour, const std::vector<int>& levels);
    /// Its width.
    float Size() const;
    bool IsFull() const;
    /// The first free slot of the bolt's colour and level, if any.
    HoleSpot* FindAvailableHole(const Bolt& bolt) const;
    /// Closes its lid.
    void Hide();
    void Shake();

private:
    void AddBox();

    int totalPin = 0;
};

/// The queue of trays. The open one stands in the middle, and the others wait to its left.
class TrayHandler final : public Component {
public:
    void Add(int colour, const std::vector<int>& levels);
    /// Null once the last has gone.
    BoltTray* CurrentTray() const { return TrayAt(index); }
    HoleSpot* FindAvailableHole(const Bolt& bolt) const {
        return CurrentTray() ? CurrentTray()->FindAvailableHole(bolt) : nullptr;
    }
    /// Closes the open tray and slides the queue on. True when no tray is left.
    Task<bool> MoveNext();

private:
    BoltTray* TrayAt(std::size_t position) const { return position < trays.size() ? trays[position].Get() : nullptr; }
    Task<> Move(Ref<BoltTray> tray, float x);

    std::vector<Ref<BoltTray>> trays;
    std::size_t index = 0;
};
