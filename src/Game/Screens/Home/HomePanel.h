#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Screens/Home/GameFunctionButton.h"

/// On a label: the main level that comes next.
class LevelView final : public Component {
public:
    void OnEnable() override;
};

/// The home screen. Features put their buttons on it from their own `Register`.
class HomePanel final : public UI::Panel {
public:
    enum class Side { Left, Right, Bottom };

    static inline Ref<HomePanel> Instance;

    /// Lower orders stand higher up, or further left.
    template <std::derived_from<GameFunctionButton> T>
    static void AddButton(Side side, int order, const GameFunctionButton::Face& face) {
        AddButton(side, order, face.name,
                  [face](Object& holder) { GameFunctionButton::Build<T>(holder, face, "HomePanel"); });
    }
    /// For a button that `build` adds to the holder itself.
    static void AddButton(Side side, int order, std::string name, Engine::Template build);

    void SetUp() { Show(); }
    void Layout();
    void Play();
    /// Reads the saved progress again, after it has changed under the open screen: the level on Play, and which
    /// buttons are unlocked.
    void ShowProgress();
    void PostInit() override { Instance = this; }

private:
    std::optional<double> time;  ///< Of the last accepted press of play.
};
