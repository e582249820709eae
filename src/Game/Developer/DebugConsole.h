#pragma once

#include "Game/Developer/DebugConsoleOptions.h"
#include "Game/Frameworks/UIHandler/Panel.h"

/// Every developer option as an editor or a button.
class DebugConsolePanel final : public UI::Panel {
public:
    static constexpr auto Address = "UI/DebugConsolePanel.prefab";

    void SetUp() { Show(); }
    void Layout();

private:
    using Option = DebugConsoleOptions::Option;

    void AddEditor(Object& list, const Option& option);
    void AddChooser(Object& row, const Option& option);
    void Press(const Option& option);
};

/// Puts the button that opens the console on the screen, if the configuration asks for it. It lives for the whole run.
class DebugConsoleStarter final : public Component {
public:
    static inline Ref<DebugConsoleStarter> Instance;

    void OnStart() override;

private:
    Task<> InitConsole();
    Task<> OpenConsole();

    Ref<DebugConsolePanel> console;
};
