/*
 * Keeps the tree of objects, settles which of them are active and works out where each lies.
 * Shared pointers in `children` own downwards, while `parent` is a bare pointer back. A change of
 * state first settles the `active` flags of the whole subtree and only then lets the components
 * react, since their steps may change the tree again. Destruction switches off, notifies, ends the
 * lives and leaves the freeing to `Steps`, in that order. Geometry is worked out from the anchors
 * on each request.
 */
#include "Engine/Scene/Object.h"

#include <array>
#include <utility>

namespace Engine {

Object& Object::AddChild(std::string childName) {
    ThrowIfDestroyed();
    Object& child = *children.emplace_back(std::make_shared<Object>(std::move(childName)));
    child.parent = this;
    // A new child is neither switched off, held nor dying, so this equals what `UpdateActiveFlags`
    // would give. It has no components yet that would need a `Refresh`.
    child.active = active;
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> snapshot;
    ForEachChild([&](Object& child) { snapshot.push_back(&child); });
    return snapshot;
}

// Searches level by level: the queue grows while it is walked, hence the index instead of an
// iterator. This object's own name is not compared.
Object* Object::Find(std::string_view wanted) const {
    std::vector<Object*> queue = Children();
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (queue[index]->name == wanted) {
            return queue[index];
        }
        queue[index]->ForEachChild([&](Object& child) { queue.push_back(&child); });
    }
    return nullptr;
}

void Object::SetParent(Object& newParent, bool keepWorldPose) {
    ThrowIfDestroyed();
    newParent.ThrowIfDestroyed();
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    // A ring would make every walk up the tree endless.
    for (const Object* above = &newParent; above; above = above->parent) {
        if (above == this) {
            Fail("'{}' cannot be put below itself", name);
        }
    }
    const Affine before = WorldMatrix();
    const float rotation = Rotation();
    newParent.children.push_back(LeaveParent());
    parent = &newParent;
    if (keepWorldPose) {
        SetPosition(before.origin);
        SetRotation(rotation);
        const Affine after = WorldMatrix();
        // Matches the lengths of the world axes. With a local scale of 1, a move from a parent
        // scaled by 2 to one scaled by 4 gives 1 * 2 / 4 = 0.5. A collapsed axis has no length to
        // divide by, so the scale then stays.
        if (Cross(after.xAxis, after.yAxis) != 0) {
            localScale = localScale * Vec2{before.xAxis.Length() / after.xAxis.Length(),
                                           before.yAxis.Length() / after.yAxis.Length()};
        }
    }
    Refresh();
}

void Object::SetSiblingIndex(int index) {
    ThrowIfDestroyed();
    auto& siblings = parent->children;
    std::shared_ptr<Object> self = LeaveParent();
    // The index counts the siblings without this one, which has already left: moving A of A, B, C
    // to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes a shared pointer before erasing, as the parent's list may hold the last one. `parent`
// itself is left as it was, for the caller to change.
std::shared_ptr<Object> Object::LeaveParent() {
    auto self = std::static_pointer_cast<Object>(shared_from_this());
    if (parent) {
        std::erase(parent->children, self);
    }
    return self;
}

void Object::SetActive(bool value) {
    ThrowIfDestroyed();
    activeSelf = value;
    Refresh();
}

void Object::Refresh() {
    if (!UpdateActiveFlags()) {
        return;
    }
    // Each component looks at the state as it is by its turn, so a step may switch or destroy anything.
    for (Component* component : ComponentsInTree(true)) {
        component->Synchronize();
    }
}

bool Object::UpdateActiveFlags() {
    const bool isActive = activeSelf && !held && !dying && (!parent || parent->active);
    if (std::exchange(active, isActive) == isActive) {
        // Flags below depend on this one and on their own switches, so when this one stays the
        // same the whole subtree can be skipped.
        return false;
    }
    ForEachChild([](Object& child) { child.UpdateActiveFlags(); });
    return true;
}

void Object::Destroy() {
    if (std::exchange(dying, true)) {
        return;
    }
    Refresh();
    // Collected afresh, because the disabling steps in `Refresh` may have added or removed
    // components.
    for (Component* component : ComponentsInTree(true)) {
        component->NotifyDestroyed();
    }
    // One of those steps may have destroyed a parent, and this with it.
    if (IsDestroyed()) {
        return;
    }
    EndLives();
    Steps::FreeAtEndOfFrame(LeaveParent());
    parent = nullptr;
}

// Reaches the children directly, without their own `Destroy`: the pass over the whole tree has
// already notified their components. Setting `dying` makes a later `Destroy` on them return at
// once.
void Object::EndLives() {
    dying = true;
    EndLife();
    for (const auto& component : components) {
        component->dying = true;
        component->EndLife();
    }
    ForEachChild([](Object& child) { child.EndLives(); });
}

void Object::ThrowIfDestroyed() const {
    if (IsDestroyed()) {
        Fail("'{}' is used after it was destroyed", name);
    }
}

void Object::Attach(std::shared_ptr<Component> component, std::array<bool, 3> hasStep) {
    ThrowIfDestroyed();
    component->object = this;
    component->hasStep = hasStep;
    components.push_back(component);
    // Comes last because it may run the first steps at once, and these need `object` and the entry
    // in the list.
    component->Synchronize();
}

void Object::Detach(Component& component) {
    Steps::FreeAtEndOfFrame(component.shared_from_this());
    std::erase_if(components, [&](const auto& each) { return each.get() == &component; });
}

std::vector<Component*> Object::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> all;
    const auto collect = [&](const auto& recurse, const Object& object) -> void {
        for (const auto& component : object.components) {
            all.push_back(component.get());
        }
        for (const auto& child : object.children) {
            // Tests the child's own switch, not `active`, and never that of the object where the
            // walk began.
            if (includeInactive || child->activeSelf) {
                recurse(recurse, *child);
            }
        }
    };
    collect(collect, *this);
    return all;
}

Object& Object::At(Vec2 position) {
    anchoredPosition = position;
    return *this;
}

Object& Object::At(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = anchor;
    return At(offset);
}

Object& Object::Sized(Vec2 size) {
    sizeDelta = size;
    return *this;
}

Object& Object::Stretch(Insets insets) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    sizeDelta = -Vec2{insets.left + insets.right, insets.top + insets.bottom};
    // In a parent of 200 by 100, insets of left 10, right 30, bottom 20 and top 0 give a
    // `sizeDelta` of (-40, -20). With a centred pivot the position is (10, 20) + (-20, -10) =
    // (-10, 10), the middle of the remaining 160 by 80.
    return At(Vec2{insets.left, insets.bottom} + sizeDelta * pivot);
}

Vec2 Object::Size() const {
    return parent && anchorMin != anchorMax ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

Rect Object::LocalRect(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size - size * pivot};
}

Affine Object::LocalMatrix(const Rect& parentRect) const {
    // The pivot's fraction is also taken between the anchors: with anchors at 0 and 1 and a pivot
    // of 0.25, the offset counts from a quarter of the way across.
    const Vec2 anchor = parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
    return Affine::Of(anchor + anchoredPosition, localRotation, localScale);
}

Affine Object::WorldMatrix() const {
    // From the root down, working out each size once, with the same arithmetic as `Size` and `LocalRect`: asking
    // each parent for its rectangle would walk the chain again at every level.
    constexpr int MostOnTheStack = 32;
    std::array<const Object*, MostOnTheStack> chain{};
    int depth = 0;
    for (const Object* at = this; at; at = at->parent) {
        if (depth == MostOnTheStack) {
            // Reached when the chain has more than 32 objects. The parent's chain is one shorter,
            // so the recursion ends.
            return parent->WorldMatrix() * LocalMatrix(parent->LocalRect());
        }
        chain[depth++] = at;
    }
    const Object* above = chain[--depth];
    Affine world = above->LocalMatrix({});
    Vec2 size = above->sizeDelta;
    while (depth > 0) {
        const Object& object = *chain[--depth];
        world = world * object.LocalMatrix({-size * above->pivot, size - size * above->pivot});
        size = object.anchorMin != object.anchorMax ? size * (object.anchorMax - object.anchorMin) + object.sizeDelta
                                                    : object.sizeDelta;
        above = &object;
    }
    return world;
}

void Object::SetPosition(Vec2 world) {
    // Cleared first, so that the origin of the local matrix is the bare anchor. For a parent at
    // 100 with scale 2 and an anchor at 5, world 140 is 20 in the parent's units, which leaves an
    // offset of 15.
    anchoredPosition = {};
    const Vec2 anchor = LocalMatrix(parent ? parent->LocalRect() : Rect{}).origin;
    anchoredPosition = (parent ? parent->WorldMatrix().Inverse() * world : world) - anchor;
}

float Object::Rotation() const {
    return localRotation + (parent ? parent->Rotation() : 0);
}

void Object::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent ? parent->Rotation() : 0);
}

}  // namespace Engine
