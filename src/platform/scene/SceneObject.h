#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

class Component;

/// A node of the scene: a name, a place, an anchored rectangle, components and children. Its parent owns it; everyone
/// else holds a `Ref`. An object outside the interface simply leaves its rectangle empty.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object under `parent`, or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// An object outside the scene, which stays asleep. Templates are made of these.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, such as "/Canvas/Shop/Close".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    // Life

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Changes whenever this object is switched on or off, joins a parent or moves among its siblings, so that what
    /// arranges the siblings can tell it may have been displaced, even once it stands where it stood before.
    std::uint64_t LineupRevision() const { return _lineupRevision; }
    /// Destroys this object and all below it at the end of the frame.
    void Destroy();
    /// Moves this object to the top of the scene and lets it outlive scene loads.
    void KeepAcrossScenes();
    /// A copy named like this object plus "(Clone)", with the same local placement, under `parent` or at the top of
    /// the scene. Authored fields are copied, and references into the copied tree follow the copy.
    Ref<SceneObject> Clone(SceneObject* parent = nullptr) const;

    // Hierarchy

    /// The objects at the top of the scene have `Scene::Root()` as their parent.
    Ref<SceneObject> Parent() const { return _parent; }
    /// Becomes the last child of `parent` (none: the top of the scene).
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    bool IsWithin(const SceneObject* ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, safe to walk while the children change.
    std::vector<Ref<SceneObject>> Children() const;
    /// The live list, for walks that run no game code.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The descendant that "A/B" names: each name is looked for at any depth below the one before, nearest first.
    Ref<SceneObject> Find(std::string_view path) const;

    // Components

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> ComponentList() const { return _components; }

    /// The first component that is a `T`, as a plain pointer, so that `T` may also be an interface.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return FindComponent<T>();
    }
    /// The first `T` on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        if (T* own = FindComponent<T>()) return own;
        return _parent ? _parent->GetInParents<T>() : Ref<T>();
    }
    /// The first `T` on this object or below it, inactive objects included.
    template <class T>
    Ref<T> GetInChildren() const {
        if (T* own = FindComponent<T>()) return own;
        for (const auto& child : _children) {
            if (Ref<T> found = child->GetInChildren<T>()) return found;
        }
        return {};
    }
    /// Every `T` on this object and below it in hierarchy order, inactive objects included.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsInTree()) {
            if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }

    // Placement. Angles are degrees, and y is up.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return _place.rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return ToEuler(_place.rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _place.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the local scales from the top of the scene down to this object.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot is a fraction of this one.

    Vec2 AnchorMin() const { return _place.anchorMin; }
    Vec2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _place.pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _place.position; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors: its size, when the anchors are one point.
    Vec2 SizeDelta() const { return _place.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const {
        if (_stale) Refresh();
        return _size;
    }
    void SetSize(Vec2 size);
    /// The lower-left corner's offset from the lower-left anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    /// The upper-right corner's offset from the upper-right anchor.
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The rectangle in this object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-Size() * Pivot(), Size() * (1.f - Pivot())}; }
    /// The box around the rectangle in the world.
    Rect WorldRect() const;

private:
    friend class Scene;
    friend class SceneBuilder;

    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{0};
    };

    /// Takes a child without waking it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    /// Brings the active flags of this tree up to date, then calls the components that this concerns.
    void ApplyActivity();
    void SpreadActivity(std::vector<Ref<Component>>& concerned);
    std::vector<Component*> ComponentsInTree() const;
    Vec2 AnchorPoint() const;
    template <class T>
    void Place(T& member, const T& value);
    void MarkStale();
    void Refresh() const;

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Placement _place;
    mutable Mat4 _world{1};
    mutable Vec2 _size{0};
    mutable bool _stale = true;
    std::uint64_t _lineupRevision = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _keptAcrossScenes = false;
};
