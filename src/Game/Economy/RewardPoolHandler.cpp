/*
 * Builds a row or grid of pooled reward slots and pays rewards out of them. Build creates the
 * frame and registers the two row templates, and SetUp then empties the pool, takes one slot for
 * each visible reward and lets Arrange resize the frame. The map from reward address to slot links
 * SetUp to GetSlot and Pay, so those need the very vector that SetUp was given, still alive and
 * not reallocated.
 */
#include "Game/Economy/RewardPoolHandler.h"

#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/Pool/PoolHandler.h"

namespace {

// The order matches the one in which Build adds the templates: the slot first, then the plus.
enum RowTemplate { SlotRow, PlusRow };

constexpr float Padding = 20;
constexpr float Spacing = 24;
constexpr float NamedSpacing = 6;

}  // namespace

Look::Widget<RewardPoolHandler> RewardPoolHandler::Build(Object& parent, RewardListOptions options) {
    const Look::Node frame = Look::Box(parent).Named("Rewards");
    if (options.inWell) {
        Look::Well(frame, {}).Stretch();
    }
    const Look::Node rows = Look::Box(frame).Stretch(Engine::Insets::All(Padding));
    Look::FillAsRow(rows, options.withNames ? NamedSpacing : Spacing);
    auto& list = frame.Add<RewardPoolHandler>();
    list.options = options;
    list.poolHandler =
        rows.Add<Game::Pooling::PoolHandler>().AddTemplate<RewardSlot>(options.slotWidth, options.withNames);
    list.poolHandler->prefab.push_back(
        {"Plus", [](Object& root) { Look::Label(root.Sized({40, 80}), "+", Look::Text::CardHeading, {50, 80}); }});
    list.Arrange(1);
    return Look::Widget(list);
}

void RewardPoolHandler::SetUp(const std::vector<Reward>& rewards) {
    Clear();
    for (const Reward& reward : rewards) {
        if (!reward.item || reward.stat == RewardSubStatKey::Hidden) {
            continue;
        }
        // Testing the slots rather than the loop position keeps a skipped first reward from
        // leaving a plus at the front.
        if (options.usePlus && !slots.empty()) {
            poolHandler->Get(PlusRow);
        }
        auto& slot = poolHandler->Get<RewardSlot>(SlotRow);
        slot.SetUp(reward);
        slots[&reward] = slot;
    }
    Arrange(static_cast<int>(slots.size()));
}

void RewardPoolHandler::Clear() {
    slots.clear();
    poolHandler->Clear();
}

RewardSlot* RewardPoolHandler::GetSlot(const Reward& reward) const {
    const auto found = slots.find(&reward);
    return found == slots.end() ? nullptr : found->second.Get();
}

Task<> RewardPoolHandler::Pay(const std::vector<Reward>& rewards) const {
    std::vector<Task<>> flights;
    for (const Reward& reward : rewards) {
        // Skipped rewards have no slot but are still granted, starting from the root of the list.
        const RewardSlot* slot = GetSlot(reward);
        flights.push_back(
            Game::RewardHandler::GrantRewardAsync(reward, slot ? slot->iconImg->Root() : poolHandler->Root()));
    }
    return WhenAll(std::move(flights));
}

// Spreads the slots evenly over the lines. With a width of 700, slots of 160 and a spacing of 24,
// a cell is 184 wide and 684 / 184 lets 3 fit. Four rewards then need 2 lines of 2 columns, not 3
// and 1. A count of zero still keeps one line and one column.
void RewardPoolHandler::Arrange(int count) {
    using Flow = Engine::LayoutGroup::Flow;
    auto& layout = poolHandler->Root().Require<Engine::LayoutGroup>();
    const Vec2 cell = RewardSlot::SizeFor(options.slotWidth, options.withNames) + Vec2::All(layout.spacing);
    const int fitting = std::max(1, static_cast<int>((options.width - 2 * Padding + layout.spacing) / cell.x));
    const int lines = options.wraps && !options.usePlus ? std::max(1, (count + fitting - 1) / fitting) : 1;
    layout.flow = lines > 1 ? Flow::Grid : Flow::Row;
    layout.columns = std::max(1, (count + lines - 1) / lines);
    Root().Sized({options.width, cell.y * static_cast<float>(lines) - layout.spacing + 2 * Padding});
}
