#pragma once

#include "Game/Prelude.h"

namespace Look {

/// What a kit function hands back while a layout is being built: a new object, with ways to place it that chain.
/// It converts to that object, so it can be the parent of the next widget. Keep `Ref`s to its parts, never the handle.
template <class Self>
class Handle {
public:
    explicit Handle(Object& object) : root(&object) {}

    Object& Root() const { return *root; }
    operator Object&() const { return *root; }
    operator Ref<Object>() const { return root; }

    /// Puts its centre at an offset from the parent's centre, and takes it out of any row or column that it is in.
    Self At(Vec2 offset) const { return At(Anchor::Centre, offset); }
    /// The same from any point of the parent.
    Self At(Vec2 anchor, Vec2 offset) const {
        root->At(anchor, offset).ignoresLayout = true;
        return Me();
    }
    Self Stretch(Engine::Insets insets = {}) const {
        root->Stretch(insets).ignoresLayout = true;
        return Me();
    }
    Self Sized(Vec2 size) const {
        root->Sized(size);
        return Me();
    }
    Self Rotated(float degrees) const {
        root->localRotation = degrees;
        return Me();
    }
    Self Named(std::string name) const {
        root->name = std::move(name);
        return Me();
    }
    Self Hidden() const {
        root->SetActive(false);
        return Me();
    }
    /// Puts it behind its siblings.
    Self Behind() const {
        root->SetSiblingIndex(0);
        return Me();
    }
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) const {
        return root->template Add<T>(std::forward<Args>(args)...);
    }

private:
    const Self& Me() const { return static_cast<const Self&>(*this); }

    Object* root;
};

/// A plain object.
class Node final : public Handle<Node> {
public:
    using Handle::Handle;
};

/// An object with one component that matters, which it also converts to and `->` reaches.
template <class T>
class Widget final : public Handle<Widget<T>> {
public:
    explicit Widget(T& component) : Handle<Widget>(component.Root()), part(&component) {}

    operator Ref<T>() const { return part; }
    T* operator->() const { return part; }
    T& operator*() const { return *part; }

private:
    T* part;
};

}  // namespace Look
