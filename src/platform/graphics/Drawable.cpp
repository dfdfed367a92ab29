#include "platform/graphics/Drawable.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"

namespace {

/// Without any camera the world is shown in canvas units.
Mat4 WorldToScreen(const Camera* camera) {
    if (!camera) camera = Camera::main;
    return camera ? camera->WorldToScreenMatrix() : Screen::Projection({0, 0}, Screen::Scale());
}

/// Shows its tree through another camera, without leaving its place in a canvas's drawing order.
class CameraView : public Drawable {
public:
    void Describe(Fields& fields) override { fields.Required("camera", _camera); }
    void Enclose(DrawState& state) override { state.worldToScreen = _camera->WorldToScreenMatrix(); }

private:
    Ref<Camera> _camera;
};

REGISTER_COMPONENT(CameraView);

/// The running drawables in hierarchy order. It is gathered again only when the hierarchy changes, so objects that draw
/// nothing cost nothing.
class DrawTree {
public:
    void List(DrawList& list) {
        if (_revision != Scene::Revision()) {
            _revision = Scene::Revision();
            _nodes.clear();
            Gather(Scene::Root());
        }
        List(list, 0, _nodes.size(), {.worldToScreen = WorldToScreen(nullptr), .clip = list.pen.clip});
    }

private:
    struct Node {
        Ref<Drawable> drawable;
        /// For an object's first drawable: where the object's own end, and where its descendants' end.
        std::size_t ownEnd = 0, treeEnd = 0;
    };

    void Gather(const SceneObject& object) {
        const std::size_t first = _nodes.size();
        for (const auto& component : object.ComponentList()) {
            if (!component->IsRunning()) continue;
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) _nodes.push_back({drawable});
        }
        const std::size_t ownEnd = _nodes.size();
        for (const auto& child : object.ChildList()) {
            if (child->ActiveSelf()) Gather(*child);
        }
        if (ownEnd == first) return;
        _nodes[first].ownEnd = ownEnd;
        _nodes[first].treeEnd = _nodes.size();
    }

    void List(DrawList& list, std::size_t begin, std::size_t end, const DrawState& inherited) const {
        for (std::size_t first = begin; first < end; first = _nodes[first].treeEnd) {
            const Node& head = _nodes[first];
            const auto own = std::span(_nodes).subspan(first, head.ownEnd - first);
            DrawState state = inherited;
            for (const Node& node : own) Guard(node.drawable, [&] { node.drawable->Enclose(state); });
            if (state.alpha <= 0) continue;

            const Mat4 toScreen = state.worldToScreen * head.drawable->Object().WorldMatrix();
            for (const Node& node : own) {
                list.pen = {state.clip, state.alpha, state.order.value_or(node.drawable->SortingOrder()), state.fades};
                Guard(node.drawable, [&] { node.drawable->Draw(list, toScreen); });
            }
            List(list, head.ownEnd, head.treeEnd, state);
        }
    }

    std::vector<Node> _nodes;
    std::optional<std::uint64_t> _revision;
};

PerRun<DrawTree> drawTree;

}  // namespace

void Drawable::Describe(Fields& fields) {
    fields.Optional("sortingOrder", _sortingOrder);
}

void ListFrame(DrawList& list) {
    list.Begin(Screen::Size());
    drawTree->List(list);
    list.Sort();
}
