/*
 * Keeps the tree of scene objects together: ownership, activity, placement and search. New, cloned
 * and moved objects enter a parent through `Adopt`, which wakes nothing, so `ApplyActivity` has to
 * follow. That call first settles the flags of the whole subtree and only then calls components,
 * so their code meets a consistent tree. Placement setters store local values and mark the subtree
 * stale; the next read of a matrix or size recomputes them, ancestors first.
 */
#include "platform/scene/SceneObject.h"

#include <stdexcept>

#include "platform/content/ContentNode.h"
#include "platform/content/SceneBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

int objectsAlive = 0;

/// Divides axis by axis; an axis that is flattened to nothing cannot be undone, and keeps `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    // With value (6, 4, 5), scale (2, 0, 1) and fallback (9, 9, 9), the result is (3, 9, 5).
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

int Scene::ObjectCount() {
    return objectsAlive;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    ++objectsAlive;
}

SceneObject::~SceneObject() {
    --objectsAlive;
}

// A new object starts with its hierarchy flag off, so `ApplyActivity` switches it on only if the
// parent is active in the hierarchy.
Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : Scene::Root()).Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.ApplyActivity();
    return &object;
}

// The root's empty name gives the leading slash. An object outside the scene has no root above it,
// so its path starts with a bare name.
std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    ++_lineupRevision;
    ApplyActivity();
}

void SceneObject::ApplyActivity() {
    // Callbacks run game code that may change the tree, so they work from this collected list, and
    // each reference is tested again just before its call.
    std::vector<Ref<Component>> concerned;
    SpreadActivity(concerned);
    Scene::Touch();
    for (const Ref<Component>& component : concerned) {
        if (component) component->ApplyActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& concerned) {
    // Without a parent the result is false, which is what keeps templates asleep.
    const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
    // An unchanged flag here means unchanged flags below, so the walk stops. A child switched off
    // by itself, for example, keeps its subtree out of it when its parent wakes.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        // Routines of the whole subtree are stopped during the walk, before the first component is
        // called.
        if (!active) component->StopAllRoutines();
        concerned.emplace_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(concerned);
}

void SceneObject::Destroy() {
    // The root and the originals of templates have no parent, so both are refused.
    if (!_parent) throw std::logic_error("only an object in the scene can be destroyed");
    Scene::Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
    // Moving comes first: it throws for an object outside the scene, and the flag then stays
    // unset.
    SetParent(nullptr);
    _keptAcrossScenes = true;
}

Ref<SceneObject> SceneObject::Clone(SceneObject* parent) const {
    SceneObject& copy = (parent ? *parent : Scene::Root()).Adopt(SceneBuilder::Copy(*this));
    // Renamed before `ApplyActivity`, so that components wake under the final name.
    copy._name += "(Clone)";
    copy.ApplyActivity();
    return &copy;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    ++child->_lineupRevision;
    // The child's matrix and size derive from its parent's, so cached ones are void under a new
    // parent.
    child->MarkStale();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller becomes the owner, and dropping the result destroys the object.
// Activity flags stay as they were.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    Scene::Touch();
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (!parent) parent = &Scene::Root();
    if (parent == _parent) return;
    if (!_parent) throw std::logic_error("the original of a template cannot be moved into the scene; clone it");
    // This also catches an object given itself as parent, since `IsWithin` counts the object
    // itself.
    if (parent->IsWithin(this)) throw std::logic_error("an object cannot become its own descendant");

    // Read before the move, because afterwards the same calls would answer relative to the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->Adopt(Detach());
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5. An axis
        // the parent flattens to zero keeps its old local scale.
        SetLocalScale(Unscale(scale, parent->WorldScale(), LocalScale()));
    }
    ApplyActivity();
}

bool SceneObject::IsWithin(const SceneObject* ancestorOrSelf) const {
    return this == ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    SceneObject* parent = _parent;
    // Too large an index means the last place: with three children, the 3 from `SetAsLastSibling`
    // becomes 2.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // `Detach` clears `_parent`, hence the local copy. It also shortens the list, so `index` is
    // the final place: moving A to 2 in A, B, C leaves B, C and then gives B, C, A.
    std::unique_ptr<SceneObject> self = Detach();
    parent->_children.insert(parent->_children.begin() + index, std::move(self));
    _parent = parent;
    ++_lineupRevision;
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// Only the nearest match of each name is followed. If that one has no match for the next name
// below it, the result is empty, even where a farther namesake has one.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    SceneObject* found = nullptr;
    for (const std::string_view name : SplitList(path, '/')) {
        const std::vector<SceneObject*> matches = SceneBuilder::NearestNamed(found ? *found : *this, name);
        if (matches.empty()) return {};
        found = matches.front();
    }
    return found;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = _components.emplace_back(std::move(component)).get();
    // The owner is set before the component can be woken, since its code may ask for its object.
    attached->_object = this;
    attached->ApplyActivity();
    return attached;
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
    std::vector<Component*> all;
    // Lists an object's own components before those of its children. The lambda takes itself as a
    // parameter in order to recurse.
    const auto collect = [&all](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object._components) all.push_back(component.get());
        for (const auto& child : object._children) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

template <class T>
void SceneObject::Place(T& member, const T& value) {
    // Writing an equal value leaves the caches of the subtree valid, so setters may be called
    // every frame at little cost.
    if (member == value) return;
    member = value;
    MarkStale();
}

void SceneObject::MarkStale() {
    // Refreshing goes from the top down, so all below a stale object is stale already.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->MarkStale();
}

void SceneObject::Refresh() const {
    _size = _place.sizeDelta;
    // A parent 720 wide, anchors 0 to 1 and a size delta of -40 give a width of 680. `Size()`
    // refreshes a stale parent first.
    if (_parent) _size += _parent->Size() * (_place.anchorMax - _place.anchorMin);

    Mat4 local = glm::mat4_cast(_place.rotation);
    // Scaling the columns of the rotation makes scale act before rotation; `ToLocal` undoes them
    // in the opposite order.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _place.scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _stale = false;
}

// Measured from the parent's pivot in the parent's units: with width 100, pivot 0.5 and both
// anchors at 1, x is 50. Between spread anchors, this object's pivot picks the point.
Vec2 SceneObject::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    return _parent->Size() * (glm::mix(_place.anchorMin, _place.anchorMax, _place.pivot) - _parent->Pivot());
}

Vec3 SceneObject::LocalPosition() const {
    return _place.position + Vec3(AnchorPoint(), 0);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Only the offset from the anchor point is stored, so the object moves along when its parent
    // is resized.
    Place(_place.position, position - Vec3(AnchorPoint(), 0));
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    Place(_place.rotation, rotation);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    Place(_place.scale, scale);
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _place.rotation : _place.rotation;
}

void SceneObject::SetRotation(const Quat& rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _place.scale : _place.scale;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undone step by step, because the matrix of a window that is popping in from nothing has no inverse.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::inverse(_place.rotation) * (inParent - LocalPosition()), _place.scale, Vec3(0));
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    Place(_place.anchorMin, min);
    Place(_place.anchorMax, max);
}

void SceneObject::SetPivot(Vec2 pivot) {
    Place(_place.pivot, pivot);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Place(_place.position, Vec3(position, _place.position.z));
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    Place(_place.sizeDelta, sizeDelta);
}

void SceneObject::SetSize(Vec2 size) {
    // The reverse of the sum in `Refresh`. It holds for the parent's present size; with spread
    // anchors, a later resize of the parent changes this size too.
    SetSizeDelta(_parent ? size - _parent->Size() * (_place.anchorMax - _place.anchorMin) : size);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets 10 and -30 with pivot 0.5 give size delta -40 and position -10, from which
    // `OffsetMin` returns 10 again.
    SetAnchoredPosition(glm::mix(min, max, _place.pivot));
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = ToWorld(Vec3(local.min, 0));
    Rect box{first, first};
    // All four corners count, because under rotation any of them can be outermost: a square of
    // side 2 turned by 45 degrees needs a box about 2.83 wide.
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = ToWorld(Vec3(corner, 0));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}
