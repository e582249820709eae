/*
 * Ties each event key to the argument types that its listeners receive, by mapping the key to an
 * `Engine::Event` type at compile time. `Messenger` reads the mapping in both `AddListener` and
 * `Broadcast`, so listener and sender of one key meet in the same event type. A key without a line
 * in the list falls back to the general template and carries no arguments. The bus keeps that
 * event type in a `std::any`, and casting it to another one throws.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Game/Frameworks/Observer/EventKey.h"

#include <string>

// Declared only, so that the bus depends on none of those who use it.
class Block;
// Incomplete classes are enough here because the list below passes them only by reference or
// pointer. Code that uses their members has to include the definition.
class Bolt;
class CollectableItem;
class Hole;
class HoleSpot;
class RaceHandler;
class SaleConfig;
class ScrewLockPackage;
// A scoped enum without a stated base has the underlying type `int`, so this declaration is enough
// to pass it by value. A definition that names another base would conflict with it.
enum class EBooster;
enum class EGameState;
enum class ELoseReason;
enum class ESaleID;
enum class ESalePlace;
namespace DataManagement {
class RaceUser;
enum class EResource;
enum class ESaleType;
}  // namespace DataManagement
namespace DevelopmentOptions {
class Options;
}
namespace Engine {
class Component;
struct Prefab;
}  // namespace Engine
namespace Game {
class CurrencyViewCallback;
class GameController;
class LevelSession;
class PreStartPackage;
enum class EGameAction;
}  // namespace Game
namespace Game::FlashSale {
class FlashSaleContent;
}
namespace Game::Level {
class LevelMap;
class LevelZone;
}  // namespace Game::Level
namespace Game::OneLine {
class LineHandler;
class Node;
}  // namespace Game::OneLine
namespace GiftCode {
class Gift;
}
namespace Platform {
enum class ConsentStatus;
}

/// The arguments that a key is always sent with: none, unless it is listed below.
template <EventKey Key>
struct EventArguments {
    using Callback = Engine::Event<>;
};

// Writes the specialisation for one key. The variadic part lets a type list through with its
// commas, so `LevelClear` gets `Engine::Event<bool, ELoseReason>`. A specialisation must be seen
// before the key is first used, so new ones belong in this header, and a second line for the same
// key is a redefinition error.
#define TORMELK_EVENT(key, ...)                                                                                        \
    template <>                                                                                                        \
    struct EventArguments<EventKey::key> {                                                                             \
        using Callback = Engine::Event<__VA_ARGS__>;                                                                   \
    }

TORMELK_EVENT(OnGameLoaded, Game::GameController&);
TORMELK_EVENT(OnBlockCollected, Block&);
TORMELK_EVENT(LevelClear, bool, ELoseReason);
TORMELK_EVENT(OnLevelStart, Game::LevelSession&);
TORMELK_EVENT(OnLevelInit, Game::LevelSession&);
// Both values are floats, so the compiler can't notice if a sender or a listener swaps them.
TORMELK_EVENT(OnTimeUpdated, float, float);
TORMELK_EVENT(SendGameAction, Game::EGameAction, Engine::Component*);
TORMELK_EVENT(OnPostAction, Bolt&);
TORMELK_EVENT(OnBoltSpawn, Bolt&, Game::Level::LevelMap&);
TORMELK_EVENT(OnGetMoreTime, int);
TORMELK_EVENT(OnHoleSpawn, Hole&, Game::Level::LevelMap&);
TORMELK_EVENT(OnGameFinished, Game::LevelSession&, bool, ELoseReason);
TORMELK_EVENT(ShowRoundFinish, int);
TORMELK_EVENT(OnBoltRemoved, Bolt&);
TORMELK_EVENT(OnRewarded, DataManagement::EResource, Game::CurrencyViewCallback&);
TORMELK_EVENT(DevelopmentOptionUpdated, DevelopmentOptions::Options&);
TORMELK_EVENT(OnSaleRequested, Game::FlashSale::FlashSaleContent&);
TORMELK_EVENT(OnAfterAction, Bolt&, HoleSpot&);
// The text is borrowed from the sender; a listener that needs it after the call has to copy it.
TORMELK_EVENT(SendPlayTimeTracker, const std::string&);
TORMELK_EVENT(SendPlayBoosterTracker, EBooster, DataManagement::EResource);
TORMELK_EVENT(SendFlashSaleBelowPopUpTracker, const std::string&, const std::string&, const std::string&);
TORMELK_EVENT(SendFlashSalePopUpTracker, const std::string&, const std::string&);
TORMELK_EVENT(SendReplayOfferCoinTracker, const std::string&);
TORMELK_EVENT(SendAdAlertTracker, const std::string&);
TORMELK_EVENT(SendHomeClickTracker, const std::string&);
TORMELK_EVENT(OnBoltReadyToMove, Bolt&);
TORMELK_EVENT(OnNodeSelected, Game::OneLine::Node&);
TORMELK_EVENT(OnNodeTouched, Game::OneLine::Node&);
TORMELK_EVENT(OnLineCreated, Game::OneLine::LineHandler&);
TORMELK_EVENT(OnGamePaused, bool);
TORMELK_EVENT(OnBoltMatched, Bolt&, HoleSpot&);
// The pointer, unlike the reference in `OnBoltMatched`, can be null, so a listener has to test it
// before use.
TORMELK_EVENT(OnBoltDetached, Bolt&, HoleSpot*);
TORMELK_EVENT(OnBoltStucked, Bolt&);
TORMELK_EVENT(OnLevelCreated, Game::LevelSession&);
TORMELK_EVENT(PanelShow, const std::string&, const std::string&, const std::string&);
TORMELK_EVENT(OnScrewKeyCollected, ScrewLockPackage&);
TORMELK_EVENT(OnZoneClear, Game::Level::LevelZone&);
TORMELK_EVENT(OnCollectableItemCollected, CollectableItem&);
TORMELK_EVENT(OnZoneUnlocked, Game::Level::LevelZone&);
TORMELK_EVENT(OnMapCreated, Game::Level::LevelMap&);
TORMELK_EVENT(OnZoneMoved, Game::Level::LevelZone&);
TORMELK_EVENT(OnRaceCreated, RaceHandler&);
TORMELK_EVENT(OnRaceCountDownToStart, int);
TORMELK_EVENT(OnRaceCountDownToEnd, int);
TORMELK_EVENT(OnRacerFinishLevel, DataManagement::RaceUser&);
TORMELK_EVENT(OnCollectableItemApplied, CollectableItem&);
TORMELK_EVENT(OnSaleBannerRequested, Engine::Component&, ESalePlace, const SaleConfig*, bool);
TORMELK_EVENT(OnSaleBannerLoaded, Engine::Component&, ESaleID, ESaleID, const Engine::Prefab&);
TORMELK_EVENT(OnDealCreated, DataManagement::ESaleType, ESaleID);
TORMELK_EVENT(OnApplyGiftCode, const GiftCode::Gift&);
TORMELK_EVENT(OnLifeGenerateTimeUpdated, int);
TORMELK_EVENT(OnConsentUpdated, Platform::ConsentStatus);
TORMELK_EVENT(OnLevelPreStart, Game::PreStartPackage&);
TORMELK_EVENT(OnFullScreenUIStateChanged, bool);
TORMELK_EVENT(OnGameStateChanged, EGameState);
TORMELK_EVENT(OnRoundFinished, Game::LevelSession&);
TORMELK_EVENT(OnHomeLoaded, int);

#undef TORMELK_EVENT
