#pragma once

#include "Game/Prelude.h"

/// Takes a new player straight to the first level, and everybody else to the home screen.
class LoadHomePanel final : public Component {
public:
    /// How often the home screen has been loaded in this run.
    static inline int loadHomeCount = 0;

    void OnStart() override { Load().Forget(); }

private:
    Task<> Load();
};

namespace Screens::Home {
void Register();
}
