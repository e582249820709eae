#pragma once

#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

/// The mist over a locked zone. It takes the zone's taps.
class Veil final : public Component {
public:
    void Layout(Look::Tone tone);
    /// Lets it lift, and then switches it off.
    void Hide();
    void Deactive() { Root().SetActive(false); }
};

/// Covers a zone with the veil of the running world.
class VeilZone final : public Component {
public:
    static constexpr auto VeilObjAddress = "Prefabs/Veil/Veil World {0}.prefab";

    /// Also holds for a veil that has not arrived yet.
    void Hide();
    void OnCreate() override { Load().Forget(); }

private:
    Task<> Load();

    Ref<Veil> veil;
    bool isHidden = false;
};
