#pragma once

#include "Game/Prelude.h"

class Bolt;
class HoleSpot;

/// An invisible mark for one slot of a tray.
class PinTray final : public Component {
public:
    int id = 0;  ///< Its tray's colour, once the tray is laid out.
    int level = 0;

    /// At that place in its tray.
    HoleSpot& Init(Vec2 position);

private:
    HoleSpot& SpawnHoleOnBoard();
};

/// A box with a row of slots for the bolts of one colour.
class BoltTray final : public Component {
public:
    int id = 0;
    std::vector<Ref<PinTray>> pins;
    std::vector<Ref<HoleSpot>> holes;  ///< Of each slot, once laid out.

    /// Adds the box and a slot mark for each level.
    void Layout(int colour, const std::vector<int>& levels);
    /// Places it in the queue and makes its slots.
    void SetUp(Vec2 position);
    int TotalPin() const { return static_cast<int>(pins.size()); }
    float Size() const;
    void SetColor(int colour);
    /// Stretches the box over every slot.
    void SetBoxSize();
    bool IsFull() const;
    /// The first free slot of the bolt's colour and level, if any.
    HoleSpot* FindAvailableHole(const Bolt& bolt) const;
    /// Closes its lid.
    void Hide();
    void Shake();
};

/// The queue of trays. The open one stands in the middle, and the others wait to its left.
class TrayHandler final : public Component {
public:
    void Add(int colour, const std::vector<int>& levels);
    /// Lays the trays out the first time.
    void OnEnable() override;
    std::size_t Total() const { return trays.size(); }
    /// Null once the last has gone.
    BoltTray* CurrentTray() const { return TrayAt(index); }
    BoltTray* NextTray() const { return TrayAt(index + 1); }
    HoleSpot* FindAvailableHole(const Bolt& bolt) const {
        return CurrentTray() ? CurrentTray()->FindAvailableHole(bolt) : nullptr;
    }
    /// Closes the open tray and slides the queue on. True when no tray is left.
    Task<bool> MoveNext();

private:
    BoltTray* TrayAt(std::size_t position) const { return position < trays.size() ? trays[position].Get() : nullptr; }
    Task<> Move(Ref<BoltTray> tray, Vec2 target);

    std::vector<Ref<BoltTray>> trays;
    std::size_t index = 0;
    bool isLaidOut = false;
};
