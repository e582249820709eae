#include "support/Stage.h"

#include "Game/Frameworks/Frameworks.h"

Stage::Stage() : driver({folder.Path()}, Game::App::Register) {
    Frameworks::PlaceStage("Stage");
    Scenes::Activate(*Await(Scenes::LoadAsync("Stage")));
    // Buttons take no click in the first moments of a run.
    driver.Wait(1);
}

Stage::~Stage() {
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}
