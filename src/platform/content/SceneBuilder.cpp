/*
 * Builds trees of scene objects in two passes, from content nodes or from an existing tree. The
 * first pass creates the objects and attaches their components; the second fills in the
 * components' fields. For content, MakeObject collects the pending components in a list that
 * ReadComponents works through; for a copy, CopyTree fills a map from originals to copies that
 * Copy then uses. The list points into the content nodes, so these must stay in place until the
 * reading is done.
 */
#include "platform/content/SceneBuilder.h"

#include <stdexcept>

#include "platform/content/ContentNode.h"
#include "platform/device/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

/// Anchors or a pivot, by name or in numbers.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

// The four numbers are min x, min y, max x, max y: "fill-top" gives min (0, 1) and max (1, 1), the
// full width at the top edge.
void ReadField(const FieldValue& source, Anchors& anchors) {
    static const std::map<std::string_view, Vec4> NAMED{
        {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
        {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
        {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}}};
    Vec4 corners;
    if (const auto named = NAMED.find(source.Text()); named != NAMED.end()) {
        corners = named->second;
    } else {
        ReadField(source, corners);
    }
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
}

/// Euler angles, of which a single one is the turn about z.
struct Angles {
    Vec3 degrees{0};
};

void ReadField(const FieldValue& source, Angles& angles) {
    const std::vector<float> numbers = source.Numbers(1, 3);
    if (numbers.size() == 2) source.Fail("give one angle or three");
    // A lone 90 becomes (0, 0, 90).
    angles.degrees = numbers.size() == 1 ? Vec3(0, 0, numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

struct ObjectRecord {
    void Describe(Fields& fields) {
        fields.Optional("name", name);
        fields.Optional("active", active);
        fields.Optional("position", position);
        fields.Optional("rotation", rotation);
        fields.Optional("scale", scale);
        fields.Optional("anchor", anchors);
        fields.Optional("pivot", pivot);
        fields.Optional("size", size);
        fields.Optional("margin", margin);
    }

    void ApplyTo(SceneObject& object) const {
        object.SetName(name);
        object.SetActive(active);
        object.SetAnchors(anchors.min, anchors.max);
        // A pivot is one point, so its max is ignored; "top-left" gives (0, 1).
        object.SetPivot(pivot.min);
        object.SetLocalPosition(position);
        object.SetLocalEuler(rotation.degrees);
        object.SetLocalScale(scale);
        object.SetSizeDelta(size);
        // This is 1 on an axis where the anchors differ and 0 elsewhere, so a margin counts only
        // where the object stretches: "fill-x" gives (1, 0), and only the left and right margins
        // apply. The margin runs left, top, right, bottom, and y grows upward, hence w at the
        // minimum and y at the maximum. It comes last because it shifts the offsets left by the
        // calls above.
        const Vec2 stretched(glm::notEqual(anchors.min, anchors.max));
        object.SetOffsets(object.OffsetMin() + stretched * Vec2(margin.x, margin.w),
                          object.OffsetMax() - stretched * Vec2(margin.z, margin.y));
    }

    std::string name = "Object";
    bool active = true;
    Vec3 position{0};
    Angles rotation;
    Vec3 scale{1};
    Anchors anchors;
    Anchors pivot;
    Vec2 size{0};
    Vec4 margin{0};
};

/// A component's own fields together with the flag that every component has.
struct ComponentRecord {
    void Describe(Fields& fields) {
        fields.Optional("enabled", enabled);
        component.Describe(fields);
    }

    // The references make reading write straight into the component.
    Component& component;
    bool& enabled;
};

}  // namespace

std::unique_ptr<SceneObject> SceneBuilder::MakeObject(const ContentNode& node, std::vector<Unread>& unread) {
    auto object = std::make_unique<SceneObject>("");
    ObjectRecord record;
    // The record gets a copy with the attributes alone, since the children are components and
    // objects handled below.
    Fields::Read(ContentNode{node.name, node.attributes, {}, {}, node.location}, Describer(record), nullptr);
    record.ApplyTo(*object);

    for (const ContentNode& child : node.children) {
        if (child.name == "Object") {
            object->Adopt(MakeObject(child, unread));
        } else if (auto component = Registry::Make<Component>(child.name)) {
            unread.push_back({object->Attach(std::move(component)), &child});
        } else {
            // An unknown component is reported and skipped with its contents, and the rest of the
            // object is still built.
            Log::Fault("{}", child.location.Explain(fmt::format("unknown component '{}'", child.name)));
        }
    }
    return object;
}

void SceneBuilder::ReadComponents(const std::vector<Unread>& unread) {
    for (const auto& [component, node] : unread) {
        ComponentRecord record{*component, component->_enabled};
        Fields::Read(*node, Describer(record), &component->Object());
    }
}

std::vector<SceneObject*> SceneBuilder::BuildScene(const ContentNode& scene) {
    if (scene.name != "Scene") throw ContentError(scene.location, "the root element of a scene must be Scene");
    std::vector<SceneObject*> objects;
    std::vector<Unread> unread;
    for (const ContentNode& node : scene.children) {
        if (node.name != "Object") throw ContentError(node.location, "a scene holds only objects");
        objects.push_back(&Scene::Root().Adopt(MakeObject(node, unread)));
    }
    // Waits for the last top-level object, so that components can refer across the objects of the
    // scene.
    ReadComponents(unread);
    return objects;
}

void SceneBuilder::BuildTemplate(const ContentNode& object, std::unique_ptr<SceneObject>& root) {
    std::vector<Unread> unread;
    root = MakeObject(object, unread);
    ReadComponents(unread);
}

std::unique_ptr<SceneObject> SceneBuilder::CopyTree(const SceneObject& original, CloneMap& copies) {
    auto copy = std::make_unique<SceneObject>(original._name);
    copy->_place = original._place;
    copy->_activeSelf = original._activeSelf;
    copies[&original] = copy.get();
    for (const auto& component : original._components) {
        // An unregistered class has an empty name, for which Make finds no factory.
        auto fresh = Registry::Make<Component>(Registry::NameOf(*component));
        if (!fresh) throw std::logic_error(component->Whereabouts() + " is not registered, so it cannot be cloned");
        fresh->_enabled = component->_enabled;
        // Components are entered beside the objects, so that Copy finds each counterpart by the
        // original's address.
        copies[component.get()] = copy->Attach(std::move(fresh));
    }
    for (const auto& child : original._children) copy->Adopt(CopyTree(*child, copies));
    return copy;
}

std::unique_ptr<SceneObject> SceneBuilder::Copy(const SceneObject& original) {
    CloneMap copies;
    std::unique_ptr<SceneObject> copy = CopyTree(original, copies);
    for (Component* from : original.ComponentsInTree()) {
        Fields::Copy(Describer(static_cast<Component&>(*copies.at(from))), Describer(*from), copies);
    }
    return copy;
}

// Searches breadth first, one depth at a time, and finishes a depth before stopping, so namesakes
// at the same depth are all answered; the ancestor itself is not compared.
std::vector<SceneObject*> SceneBuilder::NearestNamed(const SceneObject& ancestor, std::string_view name,
                                                     const SceneObject* skipped) {
    std::vector<SceneObject*> matches;
    std::vector<const SceneObject*> level{&ancestor};
    while (matches.empty() && !level.empty()) {
        // Taking the old list out leaves `level` empty to collect the next depth.
        for (const SceneObject* parent : std::exchange(level, {})) {
            for (const auto& child : parent->_children) {
                if (child->_name == name) matches.push_back(child.get());
                if (child.get() != skipped) level.push_back(child.get());
            }
        }
    }
    return matches;
}
