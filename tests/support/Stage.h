#pragma once

#include "Driver/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A fixture with a running engine, the game's catalogue, and an empty scene that can show screens and pooled objects.
/// The game itself does not start. The test fails if it leaves anything in the error list.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    Object& NewObject(std::string name = "Object") { return Scenes::Active().AddChild(std::move(name)); }

    /// Runs frames until the task has ended, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        driver.Until([&] { return task.IsDone(); }, "a task");
        return task.await_resume();
    }

    TempFolder folder;
    Drive::Driver driver;
};
