#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"

/// Texts and pictures about the special objects, by the name of the object's class.
class SpecialObjectTexts {
public:
    /// What an object does, for the first meeting.
    static constexpr auto TutAddress = "SpecialObjectTutSO";
    /// What to do when an object has the player stuck.
    static constexpr auto HelpAddress = "SpecialObjectHelpSO";

    struct Data {
        std::string objectName;
        std::string description;
        std::string objectIcon;
    };

    /// Fails for an id that occurs twice.
    static SpecialObjectTexts Parse(const Json& document);
    /// Fails for an unknown id.
    const Data& GetData(const std::string& id) const;

private:
    std::map<std::string, Data> dict;
};

/// Explains a special object that the player meets for the first time.
class QuickObjectTutPanel final : public UI::Panel {
public:
    void SetUp(const std::string& specialObjectName);
    void Layout();

private:
    Ref<Engine::Image> iconImg;
    Ref<Engine::Label> nameText;
    Ref<Engine::Label> titleText;
};
