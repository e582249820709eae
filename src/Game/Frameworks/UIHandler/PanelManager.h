#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"

#include <deque>
#include <typeindex>

namespace UI {

/// Creates the screens of its scene as its children, queues pop-ups, and knows which are shown.
class PanelManager final : public Component {
public:
    static inline Ref<PanelManager> Instance;
    static inline Event<Panel&> onPanelShown;
    static inline Event<Panel&> onPanelHidden;

    PanelThemeMapper themeMapper;

    /// Gives the screen at the address `type`, inactive. A queued one joins the queue after `order` frames and is
    /// created when those before it have been deactivated. The end of the scene cancels the request.
    template <std::derived_from<Panel> T>
    static Task<Ref<T>> CreateAsync(std::string type, bool queue = false, int order = -1) {
        const auto isT = [](const Panel& panel) { return dynamic_cast<const T*>(&panel) != nullptr; };
        const Ref<Panel> panel = co_await (queue ? Instance->Queue(type, order, isT) : Instance->Create(type, isT));
        co_return static_cast<T&>(*panel);
    }

    /// Creates a screen, not queued, and calls its `SetUp` with the arguments.
    template <std::derived_from<Panel> T, class... Args>
    static Task<Ref<T>> Open(std::string type, Args... args) {
        const Ref<T> panel = co_await CreateAsync<T>(type);
        panel->SetUp(std::move(args)...);
        co_return panel;
    }

    /// Closes every shown screen but those of exactly these classes.
    void CloseAll(const std::vector<std::type_index>& excludeTypes = {});
    /// The screens that are shown, oldest first.
    std::vector<Panel*> Stack() const;
    Panel& GetPanel(int index) const { return *panels.at(index); }
    /// Whether the back key reaches the front screen.
    void SetBack(bool v) { canBack = v; }

    void Init();
    void OnPanelShownCallBack(Panel& panel);
    void OnPanelHiddenCallBack(Panel& panel);
    void Register(Panel& panel);
    void DeRegister(Panel& panel);

    void OnStart() override { Init(); }
    void OnDestroy() override;

private:
    using ClassTest = bool (*)(const Panel&);

    struct CreateTicket {
        std::string panelID;
        CancellationToken screenLife;  ///< A screen that is destroyed without a deactivation gives up its place too.
    };

    Task<Ref<Panel>> Create(std::string type, ClassTest isWanted);
    Task<Ref<Panel>> Queue(std::string type, int order, ClassTest isWanted);
    void CheckQueue(const std::shared_ptr<CreateTicket>& done);
    void OnBack();

    std::vector<Ref<Panel>> panels;
    std::vector<Ref<Panel>> stack;
    std::deque<std::shared_ptr<CreateTicket>> queues;
    bool canBack = true;
};

/// Registers the screen class `T`, built by its `Layout(args...)`, at an address.
template <std::derived_from<Panel> T, class... Args>
void RegisterScreen(const std::string& address, Args... args) {
    Assets::RegisterTemplate(address, [args...](Object& root) {
        root.Stretch().SetActive(false);
        root.Add<T>().Layout(args...);
    });
}

}  // namespace UI
