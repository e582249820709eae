#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Look/Controls.h"
#include "Game/Screens/Home/NoticeIcon.h"

/// The button of a feature. Each time it is enabled it hides itself if the feature is not available, and locks itself
/// if too few main levels have been won.
class GameFunctionButton : public Component {
public:
    struct Face {
        std::string name;
        std::string icon;
        std::string caption;
        ConfigValue unlockLevel;
        NoticeIcon::NoticeType notice = NoticeIcon::NoticeType::None;
        Look::Tone tone = Look::Tone::Violet;
    };

    std::string localtion;        ///< The screen that it is on, for the `previousPanel` of the one that it opens.
    ConfigValue LevelUnlock;      ///< Main levels to win. Without a key and a default it is never locked.
    Ref<Engine::Label> lockText;  ///< Optional, like the next two.
    Ref<Object> titleTextObj;
    Ref<Object> lockTextObj;
    bool isUnlocked = false;

    /// Adds a captioned button that is a `T`. If `T` has a `Layout(const Look::ButtonWidget&)`, that adds to it.
    template <std::derived_from<GameFunctionButton> T>
    static T& Build(Object& parent, const Face& face, std::string screen) {
        const Look::ButtonWidget widget = Look::FeatureButton(parent, face.name, face.icon, face.caption, face.tone);
        T& button = widget.template Add<T>();
        button.localtion = std::move(screen);
        button.Dress(widget, face);
        if constexpr (requires { button.Layout(widget); }) {
            button.Layout(widget);
        }
        return button;
    }

    void Select();
    void OnEnable() override;

protected:
    /// Sets `isUnlocked`, and the look that goes with it.
    void ShowLock(bool unlocked, std::string_view lockedCaption);
    virtual void OnButtonEnable() {}
    virtual void OnSelected() = 0;
    virtual void OnFailed();
    virtual bool IsAvailable() = 0;

private:
    void Dress(const Look::ButtonWidget& widget, const Face& face);
};
