/*
 * Plays the gift code screen as a player would and checks the coins in the save and the counts in
 * a scripted document store. OpenGiftCodes leads to the screen, Redeem types a code and sends it,
 * and ExpectNotice adds the check for codes that end in a notice. One test carries a balance over
 * a kill through the phone's notes. The other writes its own documents first, tries codes that
 * must not pay, then makes the store fail or answer late for a code that has one use left.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

void OpenGiftCodes(Drive::Driver& game) {
    StartAtLevel(game, 3);
    game.Tap("Settings");
    game.Tap("GiftCode");
    game.UntilScreen("RedeemGiftCodePanel");
}

void Redeem(Drive::Driver& game, const std::string& code) {
    // The field may still hold the code from the call before. The longest code typed here,
    // "../GiftCode", has 11 characters, so 20 backspaces empty the field; a longer code would need
    // more.
    for (int erased = 0; erased < 20; ++erased) {
        game.Send({Platform::InputEvent::Kind::Backspace});
    }
    game.Type(code);
    game.Tap("Redeem");
}

void ExpectNotice(Drive::Driver& game, const std::string& code, const std::string& notice) {
    Redeem(game, code);
    // Several codes in a row end in the same notice. Without the wait for the old pop-up to go,
    // the next call could take it for its own answer.
    game.Until([&] { return game.Shows(notice); }, notice);
    game.UntilScreenGone("QuickNoticePopUp");
}

int Coins() {
    return PlayerSave().resourceData.Get(DataManagement::EResource::Coin);
}

const ScreenCases Cases{{"RedeemGiftCodePanel", OpenGiftCodes}};

TEST(GiftCodes, TheSampleCodePaysOnceEvenAcrossAKill) {
    Phone phone;
    phone.Run([&](Drive::Driver& game) {
        OpenGiftCodes(game);
        const int before = Coins();
        Redeem(game, "WELCOME");
        game.Until([&] { return Coins() != before; }, "the gift");
        // The next run compares its balance with this note, so a gift that was lost, paid twice or
        // of another size than 300 fails there. The kill follows as soon as the coins change.
        phone.notes = before + 300;
        Phone::Kill();
    });
    phone.Run([&](Drive::Driver& game) {
        OpenGiftCodes(game);
        ExpectNotice(game, "WELCOME", "AlreadyApplied");
        EXPECT_EQ(Coins(), phone.notes);
    });
}

TEST(GiftCodes, EveryOtherResultIsANoticeAndPaysNothing) {
    Phone phone;
    // The inner document is a string within the outer JSON, so a record such as BAD can hold
    // unreadable text while the store's file still parses.
    const auto document = [](const char* data) { return Json{{"Data", data}}; };
    const Json codes{{"LAST", document(R"({"rewards":"Coin,5","remain":1})")},
                     {"GONE", document(R"({"rewards":"Coin,5"})")},
                     {"BAD", document("{")},
                     {"ODD", document(R"({"rewards":7,"remain":1})")},
                     {"TAKES", document(R"({"rewards":"Coin,5;Coin,-1000","remain":-1})")},
                     {"ZERO", document(R"({"rewards":"Coin,0","remain":-1})")},
                     {"WHAT", document(R"({"rewards":"Coin,5;Diamond,5","remain":-1})")},
                     {"EMPTY", document(R"({"rewards":"","remain":3})")},
                     {"NONE", document(R"({"remain":3})")},
                     {"BARE", {{"Other", 1}}}};
    const auto store = phone.folder.Write("outside/documents.json", Json{{"GiftCode", codes}}.dump());
    phone.Run([&](Drive::Driver& game) {
        OpenGiftCodes(game);
        const int before = Coins();
        // The map runs in key order, not in the order written: the empty code first, "last" at the
        // end. No row may depend on the row before it. "last" also shows that case matters, since
        // LAST would pay.
        for (const auto& [code, notice] : std::map<std::string, std::string>{{"", "Fill in your GiftCode"},
                                                                             {"last", "NotAvailable"},
                                                                             {"../GiftCode", "NotAvailable"},
                                                                             {"BARE", "NotAvailable"},
                                                                             {"TAKES", "NotAvailable"},
                                                                             {"ZERO", "NotAvailable"},
                                                                             {"WHAT", "NotAvailable"},
                                                                             {"EMPTY", "NotAvailable"},
                                                                             {"NONE", "NotAvailable"},
                                                                             {"GONE", "NoCodeLeft"},
                                                                             {"BAD", "Something's wrong."},
                                                                             {"ODD", "Something's wrong."}}) {
            ExpectNotice(game, code, notice);
        }
        // LAST could pay, so each refusal comes from the scripted failure alone. A read that never
        // answers must also end in the notice, which means that the game has to stop waiting by
        // itself.
        for (const Json& script : {Json{{"documents.read", "fail"}}, Json{{"documents.read", "never"}},
                                   Json{{"documents.update", "fail"}}}) {
            ScriptOutside(script);
            ExpectNotice(game, "LAST", "Something's wrong.");
        }
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(Engine::ReadJson(store)["GiftCode"]["EMPTY"], codes["EMPTY"]) << "a refused code keeps its count";
        // A write-back that answers late still pays: the code has been used up by then.
        ScriptOutside(Json{{"documents.update", Json{{"delay", 20}}}});
        Redeem(game, "LAST");
        // The limit of 30 has to exceed the scripted delay of 20, or the wait would end before the
        // answer comes.
        game.UntilScreen("RewardPanel", 30);
        EXPECT_EQ(Coins(), before + 5);
        EXPECT_EQ(Engine::ReadJson(store)["GiftCode"]["LAST"]["Data"], R"({"rewards":"Coin,5","remain":0})");
    });
}

}  // namespace
