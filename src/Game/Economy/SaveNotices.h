#pragma once

#include "Game/Prelude.h"

/// Tells the player once that a saved game, or a part of it, could not be read, and that it has been kept.
class KeptSaveNotice final : public Component {
public:
    void OnStart() override;

private:
    Task<> Tell(std::string message);
};

/// Tells the player the first time in a run that the progress could not be saved, and why. The game goes on trying
/// at every frame that has something to store.
class SaveFailureNotice final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Task<> Tell(std::string message);
};
