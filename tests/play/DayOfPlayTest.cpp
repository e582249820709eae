#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Store/IAPService.h"
#include "Platform/Host.h"
#include "support/Environment.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Saves.h"

#include <sys/stat.h>

#include <csignal>
#include <random>

// One day of play from a known save, ended by a real SIGKILL at a seeded frame or played on a full disk, and then
// restarted on the same folder. Each step's reward is owed once if the save marks the step as done, and never
// otherwise.

namespace {
using DataManagement::EResource;
using Drive::Driver;

constexpr int FirstLevel = 12;
/// The player's coins in the known save.
constexpr int Coins = 500;
/// A slot of a pass ignores taps for this long after its screen opens.
constexpr float SlotRestSeconds = 5;
constexpr auto LaterThatDay = "2026-12-26T12:30:00";

/// The parts of the day that is played, each ending where the next begins.
enum class EMoment { StartingUp, Playing, LeavingTheWin, ClaimingTheGift, ClaimingATier, Buying, Resting, End };

/// What the save says has happened; each counts once.
struct Markers {
    bool won = false;
    bool gift = false;
    bool tier = false;
    int paid = 0;
};

using Balances = std::map<EResource, int>;

Balances Held() {
    Balances held;
    for (const EResource resource : EnumValues<EResource>()) {
        // Lives come back with time, whatever is paid.
        if (resource != EResource::Life && resource != EResource::None) {
            held[resource] = Balance(resource);
        }
    }
    return held;
}

Json ToJson(const Balances& balances) {
    Json json = Json::object();
    for (const auto& [resource, amount] : balances) {
        json[std::string(EnumName(resource))] = amount;
    }
    return json;
}

Balances Minus(const Balances& after, const Balances& before) {
    Balances change;
    for (const auto& [resource, amount] : after) {
        if (const int difference = amount - before.at(resource); difference != 0) {
            change[resource] = difference;
        }
    }
    return change;
}

Markers Read() {
    const DataManagement::SavePackage& save = PlayerSave();
    return {
        .won = save.playData.GetData(Game::GlobalProperty::MainMode).level >= FirstLevel,
        .gift = save.dailyGiftData.streak > 0,
        .tier = Pass::Mission.IsClaimed(Pass::ETrack::Free, 0),
        .paid = Platform::Prefs().GetInt(Service::IAPService::PurchaseCountPreference),
    };
}

/// What the store keeps: a count of the purchases charged, and those not yet completed.
Json StoreBooks() {
    const std::filesystem::path file = Platform::ThisDevice().dataFolder / "outside/store.json";
    return std::filesystem::exists(file) ? Engine::ReadJson(file) : Json::object();
}

void Leave(Driver& game, const std::string& screen, std::string_view button) {
    game.UntilScreen(screen);
    game.Tap(button);
    game.UntilScreenGone(screen);
}

/// A player at main level 12 with a gift waiting, a tier of the mission reached and a store that has sold nothing.
void MakeKnownSave(Phone& phone) {
    phone.Run([](Driver& game) {
        StartAtLevel(game, FirstLevel);
        DataManagement::SavePackage& save = PlayerSave();
        save.dailyGiftData.lastDailyGiftClaimed = "01/01/2020 00:00:00";
        save.dailyGiftData.streak = 0;
        SetBalance(EResource::Coin, Coins);
        SetBalance(EResource::Life, 5);
        SetBalance(Pass::Mission.token, Pass::Mission.Requirements()[0].value);
        Service::PlayerDataService::Save();
        game.Frames();
    });
}

/// Wins a level and is paid for it, claims the gift of the day and a tier of the mission, and buys coins. `begin` is
/// told as each part begins, and once more at the end.
void PlayTheDay(Driver& game, const std::function<void(EMoment)>& begin) {
    begin(EMoment::StartingUp);
    UntilStarted(game);
    begin(EMoment::Playing);
    game.Tap("Play");
    UntilRoundStarts(game);
    WinLevel(game);
    begin(EMoment::LeavingTheWin);
    LeaveEndScreen(game, "Home");
    game.UntilScreen("HomePanel");
    begin(EMoment::ClaimingTheGift);
    game.Tap("DailyGift");
    game.UntilScreen("DailyGiftPanel");
    game.Tap("Claim");
    Leave(game, "RewardPanel", "Claim");
    game.Back();
    game.UntilScreenGone("DailyGiftPanel");
    begin(EMoment::ClaimingATier);
    game.Tap("Mission");
    game.UntilScreen("SeasonMissionPanel");
    game.Wait(SlotRestSeconds);
    game.Tap("Free0");
    game.Wait(2);
    game.Back();
    game.UntilScreenGone("SeasonMissionPanel");
    begin(EMoment::Buying);
    game.Tap("Shop");
    game.UntilScreen("ShopPanel");
    game.Tap("Coins");
    game.Tap("BuyCoins1");
    ConfirmPurchase(game);
    Leave(game, "RewardPanel", "Claim");
    Leave(game, "IAPBonusRewardPanel", "Claim");
    begin(EMoment::Resting);
    game.Wait(3);
    begin(EMoment::End);
}

/// Changes whenever the game writes its preferences or the store's books. A file's time alone can miss a write that
/// follows soon after another, so its size and inode go with it.
std::string StoredState() {
    std::string state;
    for (const char* name : {"preferences.db", "preferences.db-wal", "outside/store.json"}) {
        struct stat file{};
        if (stat((Platform::ThisDevice().dataFolder / name).c_str(), &file) == 0) {
            state += fmt::format("{} {} {} {};", file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
        }
    }
    return state;
}

/// Until the store has delivered again what it still holds, and every reward has landed.
void StartAndSettle(Driver& game) {
    UntilStarted(game);
    game.Until([] { return StoreBooks().value("open", Json::object()).empty(); }, "the store's deliveries", 20);
    game.Wait(4);
}

/// The day played once without a kill: where each part begins, and what it pays.
struct Day {
    std::vector<int> frames;  ///< By moment, and the last frame.
    std::vector<int> stored;  ///< The frames that wrote to the data folder.
    Balances start;
    Balances level, gift, tier, purchase;

    Balances Owed(const Markers& happened) const {
        Balances owed = start;
        const auto add = [&](const Balances& pay, int times) {
            for (const auto& [resource, amount] : pay) {
                owed[resource] += amount * times;
            }
        };
        add(level, happened.won);
        add(gift, happened.gift);
        add(tier, happened.tier);
        add(purchase, happened.paid);
        return owed;
    }
};

Day PlayUnkilled(const Phone& known) {
    Phone phone;
    phone.CopyFrom(known);
    phone.Run([&](Driver& game) {
        std::string stored;
        game.afterFrame = [&] {
            if (std::string now = StoredState(); std::exchange(stored, now) != now) {
                phone.notes["stored"].push_back(game.FrameCount());
            }
        };
        UntilSaveLoaded(game);
        PlayTheDay(game, [&](EMoment moment) {
            const std::string name(EnumName(moment));
            phone.notes["frames"].push_back(game.FrameCount());
            phone.notes["held"][name] = ToJson(Held());
        });
        const Markers happened = Read();
        EXPECT_TRUE(happened.won && happened.gift && happened.tier && happened.paid == 1);
    });
    const auto held = [&](EMoment moment) {
        Balances balances;
        for (const auto& [name, amount] : phone.notes["held"][std::string(EnumName(moment))].items()) {
            balances[ParseEnum<EResource>(name).value()] = amount.get<int>();
        }
        return balances;
    };
    Day day{.frames = phone.notes["frames"].get<std::vector<int>>(),
            .stored = phone.notes["stored"].get<std::vector<int>>(),
            .start = held(EMoment::Playing)};
    day.level = Minus(held(EMoment::ClaimingTheGift), day.start);
    day.gift = Minus(held(EMoment::ClaimingATier), held(EMoment::ClaimingTheGift));
    day.tier = Minus(held(EMoment::Buying), held(EMoment::ClaimingATier));
    day.purchase = Minus(held(EMoment::Resting), held(EMoment::Buying));
    EXPECT_EQ(Minus(held(EMoment::End), held(EMoment::Resting)), Balances{});
    EXPECT_EQ(Minus(held(EMoment::Playing), held(EMoment::StartingUp)), Balances{});
    return day;
}

/// The restart after a kill is over by then, whatever it had to deliver.
constexpr int SettlingFrames = 900;

struct Kill {
    EMoment moment;
    Phone::KillPoint point;
    std::optional<Phone::KillPoint> again;  ///< In the restart, while it delivers and pays what the first run left.
};

/// A part of the day, and in it any frame or, as often, one that wrote to the data folder: a write is where the order
/// of things matters, and a frame of its own can be the one.
Kill KillOf(int seed, const Day& day) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto pick = [&](auto low, auto high) { return std::uniform_int_distribution(low, high)(random); };
    const int part = pick(0, static_cast<int>(EMoment::End) - 1);
    const int first = day.frames[part] + 1, last = day.frames[part + 1];
    std::vector<int> writes;
    std::ranges::copy_if(day.stored, std::back_inserter(writes),
                         [&](int frame) { return frame >= first && frame <= last; });
    const bool atAWrite = pick(0, 1) == 1 && !writes.empty();
    const int frame = atAWrite ? writes[pick(std::size_t{0}, writes.size() - 1)] : pick(first, last);
    Kill kill{static_cast<EMoment>(part), {.frame = frame, .afterSaves = pick(0, 1) == 1}, std::nullopt};
    if (pick(0, 2) == 0) {
        kill.again = {.frame = pick(1, SettlingFrames), .afterSaves = pick(0, 1) == 1};
    }
    return kill;
}

/// Right after each write of the purchase: the charge, the stored pay, the store's completion.
std::vector<Kill> PurchaseKills(const Day& day) {
    const auto buying = static_cast<std::size_t>(EMoment::Buying);
    std::vector<Kill> kills;
    for (const int frame : day.stored) {
        if (frame > day.frames[buying] && frame <= day.frames[buying + 1]) {
            kills.push_back({EMoment::Buying, {.frame = frame, .afterSaves = true}, std::nullopt});
        }
    }
    return kills;
}

std::string Describe(const Phone::KillPoint& point) {
    return fmt::format("{} frame {}", point.afterSaves ? "after" : "within", point.frame);
}

std::string Describe(const Kill& kill) {
    return fmt::format("killed {} while {}{}", Describe(kill.point), EnumName(kill.moment),
                       kill.again ? ", and again " + Describe(*kill.again) + " of the restart" : "");
}

/// Whatever the save says has happened is paid for once, and no more; the store is owed nothing.
void ExpectLedger(const Day& day) {
    const Markers happened = Read();
    EXPECT_EQ(ToJson(Held()), ToJson(day.Owed(happened))) << "won " << happened.won << ", gift " << happened.gift
                                                          << ", tier " << happened.tier << ", paid " << happened.paid;
    const Json books = StoreBooks();
    EXPECT_EQ(books.value("purchases", 0), happened.paid) << "each purchase charged is paid, once";
    EXPECT_EQ(books.value("open", Json::object()), Json::object());
}

class DayOfPlay : public testing::Test {
protected:
    DayOfPlay() {
        MakeKnownSave(known);
        day = PlayUnkilled(known);
    }

    /// Restarts the game later that day on what `phone` left, and checks the ledger.
    void Restart(Phone& phone) const {
        phone.options.now = LaterThatDay;
        phone.Run([&](Driver& game) {
            StartAndSettle(game);
            ExpectLedger(day);
        });
    }

    Phone known;
    Day day;
};

/// $TORMELK_KILLS asks for more kills, and $TORMELK_KILL_SEED for other ones.
TEST_F(DayOfPlay, KilledAnywhereItRestartsWithItsProgressAndNothingPaidTwiceOrLost) {
    ASSERT_FALSE(day.level.empty() || day.gift.empty() || day.tier.empty() || day.purchase.empty());
    std::vector<std::pair<std::string, Kill>> kills;
    for (const Kill& kill : PurchaseKills(day)) {
        kills.emplace_back("a write of the purchase", kill);
    }
    ASSERT_EQ(kills.size(), 3u) << "the charge, the pay and the completion each in a frame of its own";
    const int first = FromEnvironment("TORMELK_KILL_SEED", 1);
    for (int seed = first; seed < first + FromEnvironment("TORMELK_KILLS", 3); ++seed) {
        kills.emplace_back(fmt::format("seed {}", seed), KillOf(seed, day));
    }
    std::map<std::string, int> tally;
    std::vector<std::string> failed;
    for (const auto& [name, kill] : kills) {
        SCOPED_TRACE(name + ": " + Describe(kill));
        const auto failures = [] {
            return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        };
        const int failuresBefore = failures();
        Phone phone;
        phone.CopyFrom(known);
        const bool wasKilled = phone.RunUntilKilled([](Driver& game) { PlayTheDay(game, [](EMoment) {}); }, kill.point);
        ++tally[fmt::format("{}{}", EnumName(kill.moment), wasKilled ? "" : ", ended before the kill")];
        if (kill.again) {
            phone.options.now = LaterThatDay;
            tally["killed again in the restart"] += phone.RunUntilKilled(StartAndSettle, *kill.again);
        }
        Restart(phone);
        if (failures() > failuresBefore) {
            failed.push_back(name);
        }
    }
    std::cout << "kills: " << Json(tally) << "\nfailed: " << Json(failed) << '\n';
}

}  // namespace

namespace {

constexpr auto FailedCommit = "preferences: disk I/O error";

/// The store refuses what it cannot keep on file, and says why.
void TryToBuy(Driver& game) {
    game.Tap("Shop");
    game.UntilScreen("ShopPanel");
    game.Tap("Coins");
    game.Tap("BuyCoins1");
    game.Wait(1);
    game.Tap("StoreConfirm");
    game.UntilScreen("QuickNoticePopUp");
    EXPECT_TRUE(game.Shows("PurchasingUnavailable"));
    game.UntilScreenGone("QuickNoticePopUp");
    game.Back();
    game.UntilScreenGone("ShopPanel");
}

/// The first save that fails in a run is told over whatever screen is up, until the player taps. A preference that
/// nothing reads makes that save now, so that the notice does not come in the middle of a step of the day.
void ReadTheFirstSaveFailure(Driver& game) {
    Platform::Prefs().SetInt("DiskProbe", game.FrameCount());
    game.UntilScreen("MessagePanel");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Your progress could not be saved: the disk is full."));
    game.Wait(3);
    ASSERT_TRUE(game.IsOpen("MessagePanel")) << "until it is read";
    game.Tap("OK");
    game.UntilScreenGone("MessagePanel");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(FailedCommit));
}

TEST_F(DayOfPlay, OnAFullDiskTheDayGoesOnAndIsKeptOnceThereIsRoom) {
    Phone phone;
    phone.CopyFrom(known);
    phone.Run([&](Driver& game) {
        std::optional<FullDisk> full;
        PlayTheDay(game, [&](EMoment moment) {
            if (moment == EMoment::Playing) {
                full.emplace();
                ReadTheFirstSaveFailure(game);
            } else if (moment == EMoment::LeavingTheWin) {
                EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "reported once";
            } else if (moment == EMoment::Buying) {
                TryToBuy(game);
                EXPECT_FALSE(std::filesystem::exists(phone.folder.Path() / "outside/store.json"));
                full.reset();
            }
        });
        EXPECT_EQ(Read().paid, 1);
    });
    Restart(phone);
}

TEST_F(DayOfPlay, KilledOnAFullDiskItRestartsWithWhatWasStoredBefore) {
    Phone phone;
    phone.CopyFrom(known);
    const auto play = [&](Driver& game) {
        std::optional<FullDisk> full;
        PlayTheDay(game, [&](EMoment moment) {
            if (moment == EMoment::LeavingTheWin) {
                full.emplace();
                ReadTheFirstSaveFailure(game);
            } else if (moment == EMoment::ClaimingTheGift) {
                EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "reported once";
            }
        });
    };
    EXPECT_TRUE(phone.RunUntilKilled(play, {.frame = day.frames[static_cast<int>(EMoment::Buying)] + 1}));
    phone.options.now = LaterThatDay;
    phone.Run([&](Driver& game) {
        StartAndSettle(game);
        ExpectLedger(day);
        const Markers happened = Read();
        EXPECT_TRUE(happened.won);
        EXPECT_FALSE(happened.gift || happened.tier);
    });
}

TEST_F(DayOfPlay, APurchaseWhosePayCannotBeStoredIsPaidOnceThereIsRoom) {
    Phone phone;
    phone.CopyFrom(known);
    phone.Run([&](Driver& game) {
        std::optional<FullDisk> full;
        game.afterFrame = [&] {
            if (!full && Service::PlayerDataService::IsReady() && Read().paid == 0 &&
                std::filesystem::exists(phone.folder.Path() / "outside/store.json")) {
                full.emplace();
            }
        };
        PlayTheDay(game, [&](EMoment moment) {
            if (moment == EMoment::Playing) {
                // Told now, the notice is not told again when the purchase fails.
                const FullDisk briefly;
                ReadTheFirstSaveFailure(game);
            } else if (moment == EMoment::Resting) {
                EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(FailedCommit));
                EXPECT_EQ(Read().paid, 1) << "in this run, before it is stored";
                full.reset();
            }
        });
        EXPECT_EQ(Read().paid, 1);
    });
    Restart(phone);
}

}  // namespace
