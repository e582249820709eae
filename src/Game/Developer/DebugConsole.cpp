/*
 * Shows the developer options on a panel and, in debug mode, a button that opens it.
 * DebugConsoleStarter survives scene changes, waits for the configuration to name the mode and
 * then places the button. The panel walks DebugConsoleOptions::All in order, turning options with
 * a press action into buttons and the others into text fields or choosers that write straight back
 * to the setting.
 */
#include "Game/Developer/DebugConsole.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Look/Look.h"
#include "Game/Screens/Common/Notices.h"

namespace Game {
// The configured number is converted directly, so the order is part of the format: 0 is
// NotInitialized, 1 None and 2 Debug.
enum class EDebugMode { NotInitialized, None, Debug };
}

namespace {
using Game::EDebugMode;
using Look::Text;
using Look::Tone;

constexpr float PatienceSeconds = 10;
constexpr float Gap = 16;
constexpr Vec2 EditorSize{600, 110};
constexpr std::size_t LongestValue = 24;

EDebugMode Mode() {
    return EDebugMode{Game::GlobalProperty::DebugMode()};
}

}  // namespace

void DebugConsolePanel::Layout() {
    const auto page = Look::Page(*this, "Developer", Tone::Violet);
    Object& list = Look::ScrollList(page, {}, Gap).Stretch().content;
    std::optional<std::string> category;
    Object* buttons = nullptr;
    for (const Option& option : DebugConsoleOptions::All()) {
        // The optional starts out empty, so even a first option with the category "" would get its
        // heading. Options of one category must be adjacent in the list, or the heading appears
        // again.
        if (std::exchange(category, option.category) != option.category) {
            Look::LeftLabel(list, option.category.empty() ? "More" : option.category, Text::Heading,
                            {Look::Size::PageContent - 40, 90});
            buttons = nullptr;
        }
        if (!option.press) {
            AddEditor(list, option);
            continue;
        }
        // The grid is made at the category's first button, so a category of editors alone has
        // none.
        buttons = buttons ? buttons : &Look::Grid(list, 2, Gap).Root();
        Look::Button(*buttons, option.name, option.name, Tone::Blue, {490, 116})
            .WithoutCoolDown()
            .OnClick(this, [this, &option] { Press(option); });
    }
}

void DebugConsolePanel::AddEditor(Object& list, const Option& option) {
    const auto row = Look::ListRow(list, {Look::Size::PageContent, 150});
    Look::LeftLabel(row, option.name, Text::CardBody, {320, 80}).At(Anchor::Left, {200, 4});
    const auto editor = Look::Box(row, EditorSize).At(Anchor::Right, {-EditorSize.x / 2 - 24, 4});
    if (!option.choices.empty()) {
        return AddChooser(editor, option);
    }
    const auto field = Look::TextField(editor, "", LongestValue).Sized(EditorSize);
    // Filled before the handler is attached, so showing the current value does not write it back.
    field->SetText(option.get());
    field->onChanged.Add(this, [&option](const std::string& text) {
        try {
            option.set(text);
        } catch (const std::exception&) {
            // A number that is half typed leaves the setting as it was.
        }
    });
}

void DebugConsolePanel::AddChooser(Object& row, const Option& option) {
    const Ref<Engine::Label> shown = Look::Label(row, option.get(), Text::CardBody, {370, 80});
    const auto step = [&option, shown](int by) {
        const auto count = std::ssize(option.choices);
        const auto current = std::ranges::find(option.choices, option.get()) - option.choices.begin();
        // Adding count keeps the sum from going negative: with 3 choices, a step of -1 from index
        // 0 gives (0 + 3 - 1) % 3 = 2. The list must not be empty, which AddEditor checks first.
        option.set(option.choices[(current + count + by) % count]);
        shown->SetText(option.get());
    };
    Look::IconButton(row, "Previous" + option.name, "icons/left", Tone::Violet, Look::Size::Target)
        .At(Anchor::Left, {55, 0})
        .WithoutCoolDown()
        .OnClick(this, [step] { step(-1); });
    Look::IconButton(row, "Next" + option.name, "icons/right", Tone::Violet, Look::Size::Target)
        .At(Anchor::Right, {-55, 0})
        .WithoutCoolDown()
        .OnClick(this, [step] { step(1); });
}

// Turns an option's refusal, such as a level below 1, into a notice instead of letting it escape
// from the click handler.
void DebugConsolePanel::Press(const Option& option) {
    try {
        option.press();
    } catch (const std::exception& refusal) {
        QuickNoticePopUp::Open(refusal.what());
    }
}

void DebugConsoleStarter::OnStart() {
    // A scene that brings a second starter removes it here, before it is kept across scenes or
    // adds another button.
    if (Instance) {
        return Root().Destroy();
    }
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
    InitConsole().Forget();
}

Task<> DebugConsoleStarter::InitConsole() {
    // Polls until the mode is known, for at most PatienceSeconds. If it is still NotInitialized by
    // then, no button appears during this run.
    for (const double end = Time::Now() + PatienceSeconds;
         Mode() == EDebugMode::NotInitialized && !Time::HasReached(end);) {
        co_await Delay(1, WhileAlive());
    }
    Log::Info("DEBUG MODE {}", EnumName(Mode()));
    if (Mode() == EDebugMode::Debug) {
        Root().Add<Engine::Canvas>(Look::Order::Banner + 1);
        Look::Button(Root(), "DebugConsole", "DEV", Tone::Grey, {150, Look::Size::Target})
            .At(Anchor::BottomLeft, {85, 65})
            .WithoutCoolDown()
            .OnClick(this, &DebugConsoleStarter::OpenConsole);
    }
}

Task<> DebugConsoleStarter::OpenConsole() {
    if (!console) {
        console = co_await UI::PanelManager::Open<DebugConsolePanel>(DebugConsolePanel::Address);
    }
}
