/*
 * Ties the addresses of the level screens to the classes that build them, and the two text assets
 * about special objects to their parser. Register has to run before one of these screens is opened
 * or one of these assets is loaded by its address.
 */
#include "Game/Screens/Level/LevelScreens.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Level/LosePanel.h"
#include "Game/Screens/Level/ModeEndPanel.h"
#include "Game/Screens/Level/NormalModeRedirectPanel.h"
#include "Game/Screens/Level/ObjectHelp.h"
#include "Game/Screens/Level/ObjectStuckPanel.h"
#include "Game/Screens/Level/PausePanel.h"
#include "Game/Screens/Level/PreLevelPanels.h"
#include "Game/Screens/Level/RoundNotices.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/Screens/Level/TimeOfferPanel.h"

void Screens::Level::Register() {
    using Look::Tone;
    using UI::RegisterScreen;
    using Face = RoundNotice::Face;
    namespace Key = UI::Key;

    // The notices that follow share their form and differ in the Face given here: a picture, two
    // texts, a tone and a sound. A new notice of the same behaviour needs just a key and a Face.
    RegisterScreen<LevelClearPanel>(Key::LevelClearPanel,
                                    Face{"icons/star", "", "Cleared!", Tone::Green, "round_clear"});
    RegisterScreen<ChallengeLevelClearPanel>(
        Key::ChallengeLevelClearPanel,
        Face{"hud/cup", "Well Done!", "You found every key", Tone::Green, "round_clear"});
    RegisterScreen<TimeOutPanel>(Key::TimeOutPanel, Face{"icons/clock", "Time's Up!", "", Tone::Red, "time_out"});
    RegisterScreen<GameLosePanel>(Key::GameLosePanel,
                                  Face{"hud/no_moves", "No Moves Left", "", Tone::Red, "round_lost"});
    // The same class as for GameLosePanel, under a second key: losing to a bomb changes what the
    // notice says, not how it works.
    RegisterScreen<GameLosePanel>(Key::BombLosePanel,
                                  Face{"hud/blast", "Boom!", "The bomb went off", Tone::Red, "round_lost"});
    RegisterScreen<ExtremeLevelPanel>(Key::ExtremeLevelPanel,
                                      Face{"hud/flame", "Extreme Level", "Plan every move!", Tone::Red, "hard_level"});
    RegisterScreen<StageBanner>(Key::StageBanner);
    RegisterScreen<StartGameSalePanel>(Key::StartGameSalePanel);
    RegisterScreen<PausePanel>(Key::PausePanel);
    RegisterScreen<TimeOfferPanel>(Key::TimeOfferPanel);
    RegisterScreen<LosePanel>(Key::LosePanel);
    RegisterScreen<ModeEndPanel>(Key::ModeEndPanel);
    RegisterScreen<NormalModeRedirectPanel>(Key::NormalModeRedirectPanel);
    // The class and the key have different names here; callers open the screen by the key.
    RegisterScreen<QuickObjectTutPanel>(Key::SpecialObjectTutPanel);
    RegisterScreen<ObjectStuckPanel>(Key::ObjectStuckPanel);
    // Both documents have the same structure and so share a parser. The addresses keep them apart:
    // QuickObjectTutPanel loads the first, ObjectStuckPanel the second.
    RegisterDataAsset(SpecialObjectTexts::TutAddress, "config/special-object-tutorials.json",
                      SpecialObjectTexts::Parse);
    RegisterDataAsset(SpecialObjectTexts::HelpAddress, "config/special-object-help.json", SpecialObjectTexts::Parse);
}
