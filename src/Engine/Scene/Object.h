#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances inwards from the sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
};

/// Whether a component keeps `Component`'s empty step, so that the frame need not call it.
namespace InheritsStep {
using Empty = void (Component::*)();
template <class T>
concept FixedUpdate = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Empty>; };
template <class T>
concept Update = requires { requires std::same_as<decltype(&T::OnUpdate), Empty>; };
template <class T>
concept LateUpdate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Empty>; };
}  // namespace InheritsStep

/// A named node of the scene tree, with components and children. Board pieces and screen elements are the same kind
/// of thing in the same world: an object is a rectangle anchored in its parent's, and a board piece's has no size.
///
/// A plain reference or pointer to an object or component is good until the end of the frame; keep a `Ref` for longer.
class Object final : public Lifetime {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;

    Vec2 anchoredPosition;    ///< The pivot's offset from the anchors, in the parent's units.
    float localRotation = 0;  ///< Degrees, counter-clockwise.
    Vec2 localScale{1, 1};
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 sizeDelta;  ///< Added to the span between the anchors.

    float alpha = 1;                  ///< Fades this and all below it.
    std::optional<int> sortingGroup;  ///< When set, all below this is drawn together, at this order among its peers.
    bool clipsChildren = false;
    bool takesTaps = true;  ///< When false, taps pass through this and all below it.
    bool ignoresLayout = false;

    // The tree.
    Object& AddChild(std::string childName);
    Object* Parent() const { return parent; }
    /// A snapshot, so that the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// The first descendant of that name, nearer ones first.
    Object* Find(std::string_view wanted) const;
    /// Keeps the local values unless told to keep the place in the world.
    void SetParent(Object& newParent, bool keepWorldPose = false);
    /// Later siblings are drawn over earlier ones and laid out after them.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// Calls `visit` with each child. It must not change the tree.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& child : children) {
            visit(*child);
        }
    }

    // Life.
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself and through all its parents.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Disables this and all below it, tells the components and empties every `Ref`. Safe to repeat.
    void Destroy();

    // Components.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component, {!InheritsStep::FixedUpdate<T>, !InheritsStep::Update<T>, !InheritsStep::LateUpdate<T>});
        return *component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) {
            Fail("'{}' has no {}", name, ShortName(typeid(T)));
        }
        return *found;
    }
    /// On this or the nearest object above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this and below, in tree order. Without `includeInactive`, children that are switched off are left out.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = true) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        return all;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = true) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    // Placing, for layouts. Each returns this object.
    Object& At(Vec2 position);
    /// Puts the centre at an offset from a point of the parent.
    Object& At(Vec2 anchor, Vec2 offset);
    Object& Sized(Vec2 size);
    /// Fills the parent.
    Object& Stretch(Insets insets = {});

    // Geometry.
    Vec2 Size() const;
    /// In this object's own units, around its pivot.
    Rect LocalRect() const;
    Rect LocalRect(const Rect& parentRect) const;
    Affine LocalMatrix(const Rect& parentRect) const;
    Affine WorldMatrix() const;
    Rect WorldBounds() const { return WorldMatrix().Bounds(LocalRect()); }
    /// The pivot in world units, on the board or on a screen alike.
    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);

private:
    friend class Component;
    friend class Scenes;

    void ThrowIfDestroyed() const;
    void Attach(std::shared_ptr<Component> component, std::array<bool, 3> hasStep);
    void Detach(Component& component);
    std::shared_ptr<Object> LeaveParent();
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    /// Works out what is active below here, then runs the steps that this makes due.
    void Refresh();
    bool UpdateActiveFlags();
    void EndLives();

    Object* parent = nullptr;
    std::vector<std::shared_ptr<Object>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  ///< Being built, or a scene that waits for its turn.
    bool dying = false;
};

}  // namespace Engine
