/*
 * Reads rewards from text and pays them, either at once or as tokens that fly to a counter. A
 * flying reward is first booked in full as in transit, and each arriving token then delivers its
 * share to the visible balance. When no counter answers, no source object is given or the amount
 * is not positive, the same call falls back to the immediate payment, so callers need no separate
 * path. The Flight object is shared by the callbacks of one reward and tracks what has been
 * delivered.
 */
#include "Game/Economy/RewardHandler.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/Shaker.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Platform/Text.h"

namespace Game {
namespace {

using DataManagement::EResource;

constexpr int MaxTokens = 20;
constexpr float SecondsBetweenTokens = 0.04f;
constexpr Shaker::Style SourceShake{.pause = 0.1f, .seconds = 0.1f, .stillSeconds = 0.07f, .amplitude = 7};

struct TokenKind {
    EResource resource;
    const char* address;
    const char* picture;
};

/// The first stands in for every resource that has none of its own.
constexpr TokenKind TokenKinds[] = {
    {EResource::Coin, "CoinToken", "icons/coin"},         {EResource::Gem, "GemToken", "icons/gem"},
    {EResource::Ticket, "TicketToken", "icons/ticket"},   {EResource::PaintingToken, "PaintingToken", "items/palette"},
    {EResource::Life, "LifeToken", "icons/life"},         {EResource::ScrewToken, "ScrewToken", "items/nut"},
    {EResource::EventToken, "EventToken", "items/candy"},
};

/// One reward on its way to its counter.
struct Flight {
    EResource resource;
    int totalReward;
    int totalToken;
    Shaker source;
    RewardHandler::OnSpawned onSpawned;
    Action onTokenAdded;
    Action onFinished;
    int spawned = 0;
    int arrived = 0;
    int added = 0;

    void Spawn() {
        source.Shake();
        // Counts before the call, so the first token reports 1.
        Invoke(onSpawned, ++spawned, totalReward, totalToken);
    }

    void Arrive() {
        // Tokens also "arrive" when the end of the run destroys them.
        if (!Service::PlayerDataService::IsReady()) {
            return;
        }
        // Splits the reward over the tokens without losing a remainder. For 25 in 20 tokens the
        // rounded value is 1: nineteen tokens bring 19 and the last brings 6. For 50 in 20 it is
        // 3: sixteen bring 48, the next brings 2 and the others 0. The shares always add up to
        // `totalReward`, the amount booked as in transit.
        const bool isLast = ++arrived == totalToken;
        const int remaining = totalReward - added;
        const auto tokenValue = static_cast<int>(std::lround(static_cast<double>(totalReward) / totalToken));
        const int share = isLast ? remaining : std::min(tokenValue, remaining);
        added += share;
        PlayerSave().resourceData.Deliver(resource, share);
        Invoke(onTokenAdded);
        if (isLast) {
            Invoke(onFinished);
        }
    }
};

Task<> Launch(std::shared_ptr<Flight> flight, std::string tokenID, Vec2 origin, Ref<Object> target) {
    // If the wait for the scatter ends without one, this guard lets every token arrive at once, so
    // the booked amount is still delivered and `onFinished` still runs.
    ScopeGuard withoutScatter([&] {
        for (int token = 0; token < flight->totalToken; ++token) {
            flight->Arrive();
        }
    });
    const Ref<CoinScatter> scatter = co_await Pool::Take<CoinScatter>(CoinScatter::Address);
    // From here the scatter reports the arrivals. A guard left active would count each token
    // twice.
    withoutScatter.Dismiss();
    scatter
        ->SetUp(
            tokenID, SecondsBetweenTokens, origin, flight->totalToken, target, [flight] { flight->Spawn(); },
            [flight] { flight->Arrive(); })
        .Forget();
}

std::optional<Reward> ParseEntry(std::string_view entry) {
    std::vector<std::string> fields = Split(entry, ',');
    // Missing fields become empty and those beyond the fourth are dropped, so "Coin,50" parses
    // with no stat and no description. A description therefore cannot contain a comma.
    fields.resize(4);
    const ItemEntity* item = Service::DatabaseService::ItemTable().GetItem(std::string(Trim(fields[0])));
    const std::optional<int> amount = ParseInt(fields[1]);
    if (!item || !amount) {
        Log::Info("The reward \"{}\" is skipped: {}", entry,
                  item ? "its amount is no integer" : "there is no such item");
        return std::nullopt;
    }
    return Reward{.item = item, .value = *amount, .description = fields[3], .stat = fields[2]};
}

}  // namespace

std::vector<Reward> RewardHandler::GetRewards(std::string_view data) {
    std::vector<Reward> rewards;
    for (const std::string& entry : Split(data, ';')) {
        // Empty entries are passed over without a log line, so a trailing semicolon does no harm.
        if (auto reward = entry.empty() ? std::nullopt : ParseEntry(entry)) {
            rewards.push_back(std::move(*reward));
        }
    }
    return rewards;
}

void RewardHandler::Grant(EResource resource, int amount, bool save) {
    PlayerSave().resourceData.Add(resource, amount);
    if (save) {
        PlayerSave().resourceData.Save();
    }
}

void RewardHandler::Grant(const Reward& reward, const Action& onFinished) {
    if (!reward.item) {
        Fail("a reward without an item cannot be paid");
    }
    // An item with no resource type goes to the inventory under its id; the others add to a
    // balance. Neither branch saves, which is left to the caller.
    if (reward.item->resourceType == EResource::None) {
        PlayerSave().inventoryData.AddItem({reward.item->id, reward.value});
    } else {
        Grant(reward.item->resourceType, reward.value, false);
    }
    Invoke(onFinished);
}

void RewardHandler::GrantRewards(const std::vector<Reward>& rewards, const Action& onFinished) {
    for (const Reward& reward : rewards) {
        Grant(reward, onFinished);
    }
}

bool RewardHandler::GrantReward(const Reward& reward, Ref<Object> from, OnSpawned onSpawned, Action onAdded,
                                Action onFinished) {
    // A reward without an item skips the search and reaches the immediate Grant, which fails on
    // it.
    const Ref<Object> counter = reward.item ? FindCounter(reward.item->resourceType) : nullptr;
    if (!counter || !from || reward.value <= 0) {
        Grant(reward, onFinished);
        return false;
    }
    Grant(reward, from, counter, MaxTokens, GetToken(reward.item->resourceType), std::move(onSpawned),
          std::move(onAdded), std::move(onFinished));
    return true;
}

bool RewardHandler::GrantRewards(const std::vector<Reward>& rewards, Ref<Object> from, OnSpawned onSpawned,
                                 Action onAdded, Action onFinished) {
    bool anyFlies = false;
    for (const Reward& reward : rewards) {
        // The call stands left of the `||` on purpose. The other way round, the first flying
        // reward would short-circuit the rest and leave them unpaid.
        anyFlies = GrantReward(reward, from, onSpawned, onAdded, onFinished) || anyFlies;
    }
    return anyFlies;
}

Task<> RewardHandler::GrantRewardAsync(Reward reward, Ref<Object> from, OnSpawned onSpawned, Action onAdded) {
    const auto landed = std::make_shared<CompletionSource<>>();
    const Task<> task = landed->GetTask();
    // `onFinished` also runs on the immediate path, so the task completes whether or not tokens
    // fly. It may do so before this call returns, which is why the task is taken first.
    GrantReward(reward, from, std::move(onSpawned), std::move(onAdded), [landed] { landed->SetResult(); });
    return task;
}

Task<> RewardHandler::GrantRewardsAsync(std::vector<Reward> rewards, Ref<Object> from) {
    std::vector<Task<>> flights;
    for (const Reward& reward : rewards) {
        // Each reward is booked or paid inside this loop, before the method returns. A caller can
        // therefore save first and await the flights later.
        flights.push_back(GrantRewardAsync(reward, from));
    }
    return WhenAll(std::move(flights));
}

void RewardHandler::Grant(const Reward& reward, Ref<Object> from, Ref<Object> targetView, int totalToken,
                          std::string tokenID, OnSpawned onSpawned, Action onTokenAdded, Action onFinished) {
    // Never more tokens than units: a reward of 3 flies as three tokens worth 1 each, and one of
    // 500 as `totalToken`.
    const int tokens = std::min(totalToken, reward.value);
    if (tokens <= 0 || !from) {
        return Grant(reward, onFinished);
    }
    const EResource resource = reward.item->resourceType;
    // Booked before Launch, which may have to wait for its scatter, so a save in the same frame
    // already includes the full amount.
    PlayerSave().resourceData.AddInTransit(resource, reward.value);
    const auto flight =
        std::make_shared<Flight>(Flight{resource, reward.value, tokens, Shaker(from, SourceShake), std::move(onSpawned),
                                        std::move(onTokenAdded), std::move(onFinished)});
    Launch(flight, std::move(tokenID), from->Position(), targetView).Forget();
}

void RewardHandler::SetUnclaimed(EGameMode mode, const std::vector<Reward>& rewards) {
    std::vector<std::string>& unclaimed = PlayerSave().playData.GetData(mode).unclaimedRewards;
    unclaimed.clear();
    // An entry keeps only the item and the amount; stat and description are lost.
    std::ranges::transform(rewards, std::back_inserter(unclaimed), &Reward::ToEntry);
    PlayerSave().Save();
}

Ref<Object> RewardHandler::FindCounter(EResource resource) {
    CurrencyViewCallback callback;
    // The answer is read as soon as the broadcast returns, so a counter has to write itself in
    // during the call. With no counter the target stays null.
    Messenger::Broadcast<EventKey::OnRewarded>(resource, callback);
    return callback.targetView;
}

std::string RewardHandler::GetToken(EResource resourceType) {
    const auto* kind = std::ranges::find(TokenKinds, resourceType, &TokenKind::resource);
    // A resource without a row of its own gets the first one, "CoinToken".
    return (kind == std::end(TokenKinds) ? TokenKinds : kind)->address;
}

void RewardHandler::RegisterTokens() {
    for (const TokenKind& kind : TokenKinds) {
        ResourceToken::Register(kind.address, {.sprite = kind.picture});
    }
}

}  // namespace Game
