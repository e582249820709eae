/*
 * Builds the resource counters that screens share, each a pill with an icon, a view that follows
 * the balance and a log of recent changes. Pill makes the common part. Resource and Lives add the
 * view and hand it the labels and images that it paints, and TopBar sets three counters in a row.
 */
#include "Game/Economy/Counters.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Frameworks/Utilities/Enum.h"

namespace Counters {
namespace {

using DataManagement::EResource;

Look::PillWidget Pill(Object& parent, EResource resource, float width) {
    const auto pill = Look::CounterPill(parent, Service::DatabaseService::ItemTable().ItemOf(resource).itemIcon, width);
    pill.Root().name = fmt::format("{}Counter", EnumName(resource));
    // CurrencyView::OnCreate looks for this log among its children.
    Look::Box(pill).Named("Log").Add<CurrencyPurchaseLog>().Layout();
    return pill;
}

}  // namespace

Look::Widget<CurrencyView> Resource(Object& parent, EResource resource, Plus plus, float width) {
    const Look::PillWidget pill = Pill(parent, resource, width);
    auto& view = pill.Add<CurrencyView>(resource);
    view.text = pill.label;
    view.iconImg = pill.icon;
    if (plus == Plus::OpensShop) {
        view.addObj =
            pill.AddPlusButton(fmt::format("Add{}", EnumName(resource))).OnClick(&view, &CurrencyView::OnClick);
    }
    return Look::Widget(view);
}

Look::Widget<CurrencyView> Lives(Object& parent, float width) {
    const Look::PillWidget pill = Pill(parent, EResource::Life, width);
    // The pill's own label shows the time to the next life, and a second label stretched over it
    // shows the time left of unlimited lives. Each view blanks its text while the other's applies,
    // so that they can share the space.
    Object& timeBox = pill.label.Root();
    timeBox.Add<LifeGenerateTimeView>();
    Look::Label(timeBox, "", Look::Text::Body).Stretch().Add<UnlimitLifeTimeCountDownView>();
    const auto count = Look::Label(pill.icon.Root(), "", Look::Text::Body, {84, 64}).At({0, 4});
    const auto mark = Look::Icon(pill.icon.Root(), "items/endless-life", 0).Stretch(Engine::Insets::All(-4)).Hidden();
    auto& view = pill.Add<Life_CurrencyView>();
    view.text = count;
    view.iconImg = pill.icon;
    view.unlimitedObj = mark;
    return Look::Widget<CurrencyView>(view);
}

Look::Node TopBar(Object& screen, Plus plus) {
    const auto bar = Look::Row(screen, 22).Named("TopBar").At(Anchor::Top, {0, -TopBarHeight / 2 - 10});
    Lives(bar);
    Resource(bar, EResource::Coin, plus, 370);
    Resource(bar, EResource::Ticket, plus, 310);
    return Look::Node(bar);
}

}  // namespace Counters
