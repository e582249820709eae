/*
 * Reads the texts about special objects from JSON and shows one of them in a pop-up. Parse builds
 * a table by id, GetData looks an entry up, and QuickObjectTutPanel copies it into the labels and
 * the picture that Layout made.
 */
#include "Game/Screens/Level/ObjectHelp.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Look/Look.h"

SpecialObjectTexts SpecialObjectTexts::Parse(const Json& document) {
    SpecialObjectTexts texts;
    for (const Json& entry : ListAt(document, "specialObjectTutDatas")) {
        const std::string id = entry.at("id");
        // `emplace` leaves an existing entry alone and returns false in `second`, which reveals a
        // repeated id.
        if (!texts.dict.emplace(id, Data{entry.at("objectName"), entry.at("description"), entry.at("objectIcon")})
                 .second) {
            Fail("'{}' is listed twice", id);
        }
    }
    return texts;
}

const SpecialObjectTexts::Data& SpecialObjectTexts::GetData(const std::string& id) const {
    const auto found = dict.find(id);
    if (found == dict.end()) {
        Fail("There is no text about '{}'", id);
    }
    return found->second;
}

void QuickObjectTutPanel::SetUp(const std::string& specialObjectName) {
    // A copy, because GetData returns a reference into the loaded asset.
    const auto data = Assets::Load<SpecialObjectTexts>(SpecialObjectTexts::TutAddress)->GetData(specialObjectName);
    iconImg->sprite = data.objectIcon;
    nameText->SetText(data.objectName);
    // Despite its name, `titleText` is the paragraph; the card's title is `nameText`.
    titleText->SetText(data.description);
    Show();
}

void QuickObjectTutPanel::Layout() {
    const auto card = Look::PopUp(*this, "", {.ribbon = Look::Tone::Teal});
    nameText = card.title;
    iconImg = Look::Showcase(card, {});
    Look::Tag(*iconImg->Root().Parent(), "NEW", Look::Tone::Red, 170).At(Anchor::TopLeft, {90, -40}).Rotated(12);
    titleText = Look::Paragraph(card, "", 3);
    Look::Button(card, "Ok", "Got it!", Look::Tone::Green).Pulsing().OnClick(this, &QuickObjectTutPanel::Close);
}
