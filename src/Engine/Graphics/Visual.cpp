/*
 * Turns the object tree into a flat list of visuals from back to front, and walks a tree to
 * prepare its visuals. Collect goes down the tree, adding visuals to one shared list while noting
 * which stretch of it belongs to which member of a sorting group. SortMembers then reorders those
 * stretches, inner groups before the groups around them.
 */
#include "Engine/Graphics/Visual.h"

#include "Engine/Scene/Scenes.h"

namespace Engine {
namespace {

/// A visual, or a whole sorting group, among its peers: a stretch of the collected list.
struct Member {
    int order;
    std::size_t begin;
    // One past the last, so a group without visuals has an empty stretch.
    std::size_t end;
};

// The members must come in list order and lie end to end, as Collect leaves them. With orders 2
// and 1 on stretches 5-8 and 8-9, entry 8 moves to 5 and the other three follow it.
void SortMembers(std::vector<Member>& members, std::vector<Placed>& all) {
    if (std::ranges::is_sorted(members, {}, &Member::order)) {
        return;
    }
    // Taken before sorting, while the first member is still the one that starts the stretch.
    const std::size_t begin = members.front().begin;
    std::ranges::stable_sort(members, {}, &Member::order);
    std::vector<Placed> sorted;
    for (const Member& member : members) {
        sorted.insert(sorted.end(), all.begin() + member.begin, all.begin() + member.end);
    }
    std::ranges::copy(sorted, all.begin() + begin);
}

// `place` is a copy, so what an object adds to it reaches its children but not its siblings.
void Collect(const Object& object, Placed place, std::vector<Member>& peers, std::vector<Placed>& all) {
    if (!object.IsActive()) {
        return;
    }
    // Needs the parent's rectangle, so it comes before `place.rect` is replaced.
    place.toWorld = place.toWorld * object.LocalMatrix(place.rect);
    place.rect = object.LocalRect(place.rect);
    place.alpha *= object.alpha;
    place.takesTaps = place.takesTaps && object.takesTaps;

    const std::size_t begin = all.size();
    std::vector<Member> own;
    std::vector<Member>& members = object.sortingGroup ? own : peers;
    for (const auto& component : object.Components()) {
        place.visual = component->IsRunning() ? dynamic_cast<Visual*>(component.get()) : nullptr;
        if (place.visual) {
            members.push_back({place.visual->order, all.size(), all.size() + 1});
            all.push_back(place);
        }
    }
    // Comes after the object's own visuals were added, so the clip holds for its children only.
    // Nested clips narrow each other.
    if (object.clipsChildren) {
        const Rect bounds = place.toWorld.Bounds(place.rect);
        place.clip = place.clip ? place.clip->Intersection(bounds) : bounds;
    }
    object.ForEachChild([&](const Object& child) { Collect(child, place, members, all); });
    if (object.sortingGroup) {
        SortMembers(own, all);
        // The whole group joins its peers as one member, so no outside visual can come between its
        // own.
        peers.push_back({*object.sortingGroup, begin, all.size()});
    }
}

}  // namespace

void PrepareVisuals(const Object& root) {
    for (const auto& component : root.Components()) {
        if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
            visual->Prepare();
        }
    }
    root.ForEachChild(PrepareVisuals);
}

std::vector<Placed> CollectVisuals() {
    std::vector<Placed> all;
    std::vector<Member> members;
    Collect(Scenes::World(), {}, members, all);
    // Members outside any sorting group are sorted here, as no Collect call does it for them.
    SortMembers(members, all);
    return all;
}

}  // namespace Engine
