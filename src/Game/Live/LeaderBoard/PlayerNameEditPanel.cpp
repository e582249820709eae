/*
 * Lets the player pick a name, stores it in the save and passes it to whoever opened the panel.
 * The field's submit and the OK button both end in Apply.
 */
#include "Game/Live/LeaderBoard/PlayerNameEditPanel.h"

#include "Engine/Core/Random.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Look/Look.h"

void PlayerNameEditPanel::SetUp(std::function<void(const std::string&)> nameChanged) {
    onNameChanged = std::move(nameChanged);
    // At most seven digits follow the six letters, so the suggestion has up to 13 characters and
    // fits LongestName.
    input->SetText(fmt::format("Player{}", Engine::Random().Range(0, 9'999'999)));
    Show();
}

void PlayerNameEditPanel::Layout() {
    const auto card = Look::PopUp(*this, "Your Name", {.ribbon = Look::Tone::Blue});
    Look::Icon(card, "emoji/trophy", 150);
    Look::Paragraph(card, "What shall the other players call you?");
    input = Look::TextField(card, "Type a name", LongestName);
    input->onSubmit.Add(this, [this](const std::string&) { Apply(); });
    Look::Button(card, "Apply", "OK", Look::Tone::Green).OnClick(this, &PlayerNameEditPanel::Apply);
}

void PlayerNameEditPanel::Apply() {
    const std::string name = input->Text();
    // The IsHiding check keeps a second tap during closing from saving and reporting the name
    // twice.
    if (name.empty() || IsHiding()) {
        return;
    }
    PlayerSave().userData.SetUserName(name);
    Service::PlayerDataService::Save();
    Close();
    Invoke(onNameChanged, name);
}
