/*
 * Writes the script and reads the journal by which tests deal with the outside services, both of
 * them files below `outside` in a data folder, and answers their overlays by tapping a button. The
 * four answers differ only in the button's name and share `Answer`, which returns once the waiting
 * overlay has gone.
 */
#include "support/Outside.h"

#include "Game/Frameworks/UIHandler/WaitingPanel.h"

#include <fstream>

namespace {

void Answer(Drive::Driver& game, const std::string& button) {
    // Looking for a button takes far longer than a frame does.
    constexpr int FramesPerLook = 6;
    int frame = 0;
    // The count is tested first, so the costly lookup runs only at the 6th, 12th, 18th check and
    // so on.
    game.Until([&] { return ++frame % FramesPerLook == 0 && game.FindButton(button); }, "the button " + button);
    game.Wait(0.3f);
    game.Tap(button);
    game.Until([] { return !WaitingPanel::Instance; }, "the waiting overlay to go");
}

}  // namespace

void ScriptOutside(const std::filesystem::path& dataFolder, const Json& script) {
    std::filesystem::create_directories(dataFolder / "outside");
    std::ofstream(dataFolder / "outside/script.json") << (script.is_null() ? Json::object() : script);
}

void ScriptOutside(const Json& script) {
    ScriptOutside(Platform::ThisDevice().dataFolder, script);
}

std::vector<Json> Journalled(std::string_view service, std::string_view name) {
    std::vector<Json> found;
    // A journal that does not exist yields no lines, and so an empty result.
    std::ifstream journal(Platform::ThisDevice().dataFolder / "outside/journal.jsonl");
    for (std::string text; std::getline(journal, text);) {
        if (const Json line = Json::parse(text); line["service"] == service && line["name"] == name) {
            found.push_back(line["params"]);
        }
    }
    return found;
}

void WatchAd(Drive::Driver& game) {
    Answer(game, "AdClose");
}

void SkipAd(Drive::Driver& game) {
    Answer(game, "AdSkip");
}

void ConfirmPurchase(Drive::Driver& game) {
    Answer(game, "StoreConfirm");
}

void PassConsent(Drive::Driver& game) {
    Answer(game, "ConsentAccept");
}
