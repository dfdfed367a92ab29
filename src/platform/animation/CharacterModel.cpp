/*
 * Poses a tree of picture layers from named parameters and draws them as meshes. On first use the
 * model gathers its nodes, parents before children, and binds each layer to its parameters and
 * pictures. Posing then walks the nodes in that order, so that a child finds its parent's pose,
 * opacity and warp ready, while drawing follows a separate list sorted by order. A pose is made at
 * most once a frame unless it is forced, and poses and bounds are in the model's own space.
 */
#include "platform/animation/CharacterModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/device/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Time.h"

REGISTER_SETTINGS(CharacterSkin);
REGISTER_COMPONENT(CharacterRenderer);
REGISTER_COMPONENT(CharacterModel);

namespace {

constexpr int CELLS_ALONG_A_CURVE = 8;
/// The choice for which a layer shows nothing.
constexpr std::string_view NO_PICTURE = "None";
// Turned inside out, so the first point included sets both corners.
constexpr Rect NO_BOUNDS{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Include(Rect& bounds, Vec2 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

// Scales first, then turns, then moves. A quarter turn with scale (2, 1) sends the x axis to (0,
// 2) and the y axis to (-1, 0).
Mat4 Placement(Vec2 position, float radians, Vec2 scale) {
    const Vec2 axis(std::cos(radians), std::sin(radians));
    Mat4 matrix(1);
    matrix[0] = Vec4(axis * scale.x, 0, 0);
    matrix[1] = Vec4(Vec2(-axis.y, axis.x) * scale.y, 0, 0);
    matrix[3] = Vec4(position, 0, 1);
    return matrix;
}

Ref<Sprite> FindIn(const std::vector<std::string>& folders, const std::string& name) {
    for (const std::string& folder : folders) {
        if (Ref<Sprite> sprite = Resources::Find<Sprite>(folder + "/" + name)) return sprite;
    }
    return {};
}

}  // namespace

void CharacterParameter::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("value", value);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("choices", choices);
    fields.Check(min <= max, "min must not be above max");
}

float CharacterParameter::Clamped() const {
    // A parameter with choices ignores min and max: four choices allow 0 to 3.
    if (!choices.empty()) return std::clamp(value, 0.f, static_cast<float>(choices.size() - 1));
    return std::clamp(value, min, max);
}

void CharacterRenderer::Drive::Describe(Fields& fields) {
    fields.Required("by", by);
    fields.Optional("range", range);
    fields.Optional("move", move);
    fields.Optional("rotate", rotate);
    fields.Optional("scale", scale);
    fields.Optional("fade", fade);
    fields.Optional("bend", bend);
    fields.Optional("arch", arch);
    fields.Optional("stretch", stretch);
    // Deform divides by the difference of the ends. They may stand in reverse order, which turns
    // the effect round.
    fields.Check(!range || range->x != range->y, "a range needs two different ends");
}

std::pair<Vec2, float> CharacterRenderer::Warp::Apply(Vec2 point) const {
    point.y *= stretch;
    if (const float halfWidth = rect.Width() / 2; halfWidth > 0) {
        // Nothing is added at the pivot and the full arch at half a width from it: with half width
        // 10 and arch 4, x = 5 rises by 1 and x = 10 by 4.
        point.y += arch * point.x * point.x / (halfWidth * halfWidth);
    }
    // Without bend the radius below would be infinite, and with no height above the pivot there is
    // no line to curve.
    const float length = rect.max.y * stretch;
    if (std::abs(bend) < 1e-3f || length <= 0) return {point, 0.f};

    // The line from the pivot to the top edge becomes an arc of the same length; what lies beyond runs straight on.
    const float along = std::clamp(point.y, 0.f, length);
    // The angle grows evenly from 0 at the pivot to the full bend at the top. A length of 10 bent
    // by a quarter turn has radius 6.37, and its top lands at (-6.37, 6.37).
    const float radius = length / bend;
    const float angle = along / radius;
    const Vec2 right(std::cos(angle), std::sin(angle));
    const Vec2 spine = Vec2(right.x - 1, right.y) * radius;
    return {spine + right * point.x + Vec2(-right.y, right.x) * (point.y - along), angle};
}

void CharacterRenderer::Describe(Fields& fields) {
    fields.Optional("picture", _picture);
    fields.Optional("by", _by);
    fields.Optional("color", _color);
    fields.Optional("opacity", _opacity);
    fields.Optional("order", _order);
    fields.Optional("drive", _drives);
}

void CharacterRenderer::SetMainTexture(Ref<CharacterSkin> skin) {
    _skin = skin;
    // Before binding the skin is only remembered; Bind looks the pictures up with it.
    if (!_model) return;
    FindPictures();
    _model->Invalidate();
}

CharacterModel& CharacterRenderer::Model() const {
    return *(_model ? _model : Object().GetInParents<CharacterModel>());
}

const Mat4& CharacterRenderer::Pose() {
    Model().EnsurePosed();
    return _pose;
}

Rect CharacterRenderer::MeshBounds() {
    Pose();
    return _bounds;
}

Vec3 CharacterRenderer::WorldCenter() {
    // This must come before `_model` is used, because the first posing is what binds the layer to
    // its model.
    const Vec2 center = MeshBounds().Center();
    return _model->Object().ToWorld(Vec3(center, 0));
}

void CharacterRenderer::Bind(CharacterModel& model) {
    const auto find = [&](const std::string& name) {
        const CharacterParameter* parameter = model.Parameter(name);
        if (!parameter) Log::Fault("{}: the model has no parameter \"{}\"", Whereabouts(), name);
        return parameter;
    };
    // The parameter pointers kept from here lead into the model's list, which must not grow
    // afterwards. A drive whose parameter is missing stays null and is skipped in Deform.
    _model = &model;
    if (!_by.empty()) _choice = find(_by);
    for (Drive& drive : _drives) {
        drive.parameter = find(drive.by);
        if (drive.arch != 0) _cells.x = CELLS_ALONG_A_CURVE;
        if (drive.bend != 0) _cells.y = CELLS_ALONG_A_CURVE;
    }
    for (int row = 0; row < _cells.y; ++row) {
        for (int column = 0; column < _cells.x; ++column) {
            // Vertices are numbered row by row from the bottom, as BuildMesh emits them. With 8
            // columns a row holds 9, so the first cell has corners 0, 1, 10 and 9.
            const int low = row * (_cells.x + 1) + column;
            const int high = low + _cells.x + 1;
            _indices.insert(_indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
    FindPictures();
}

void CharacterRenderer::FindPictures() {
    // The skin comes first, then the model's folders, then the bare name. The search is made for
    // each picture, so a skin may replace just a few.
    const auto find = [&](const std::string& name) {
        Ref<Sprite> sprite = _skin ? FindIn(_skin->folders, name) : Ref<Sprite>();
        if (!sprite) sprite = FindIn(_model->_folders, name);
        return sprite ? sprite : Resources::Load<Sprite>(name);
    };
    _pictures.clear();
    if (_choice) {
        for (const std::string& choice : _choice->choices) {
            // An empty entry keeps the list in step with the choices, whose index Picture uses
            // directly.
            _pictures.push_back(choice == NO_PICTURE ? Ref<Sprite>() : find(_picture + choice));
        }
    } else if (!_picture.empty()) {
        _pictures.push_back(find(_picture));
    }
}

const Sprite* CharacterRenderer::Picture() const {
    if (_pictures.empty()) return nullptr;
    return _pictures[_choice ? std::lround(_choice->Clamped()) : 0];
}

void CharacterRenderer::Deform(const Mat4& rest, float inheritedOpacity) {
    Vec2 move(0);
    Vec2 scale(1);
    float degrees = 0;
    float opacity = _opacity;
    _warp = {};
    for (const Drive& drive : _drives) {
        if (!drive.parameter) continue;
        float amount = drive.parameter->Clamped();
        // Maps the range to 0 to 1 and holds it there: for 10 to 30, a value of 25 gives 0.75.
        // Without a range the parameter's value itself is the amount.
        if (drive.range) amount = Clamp01((amount - drive.range->x) / (drive.range->y - drive.range->x));
        move += drive.move * amount;
        degrees += drive.rotate * amount;
        // An amount of 0 leaves the size alone, and a scale of 2 at amount 0.5 gives 1.5. Scales
        // of several drives multiply, while moves and turns add up.
        scale *= 1.f + (drive.scale - 1.f) * amount;
        opacity += drive.fade * amount;
        _warp.bend += glm::radians(drive.bend) * amount;
        _warp.arch += drive.arch * amount;
        _warp.stretch *= 1 + (drive.stretch - 1) * amount;
    }
    _pose = rest * Placement(move, glm::radians(degrees), scale);
    // Clamped after the sum, so the order of the drives does not matter.
    _posedOpacity = inheritedOpacity * Clamp01(opacity);
    BuildMesh();
}

void CharacterRenderer::BuildMesh() {
    const Sprite* picture = Picture();
    Vec2 size = Object().SizeDelta();
    if (picture && size == Vec2(0)) size = picture->Size();
    const Vec2 pivot = picture ? picture->Pivot() : Vec2(0.5f, 0);
    // The pivot is the origin of the layer: a size of 100 by 200 with pivot (0.5, 0) spans -50 to
    // 50 and 0 to 200. It is set even without a picture, because children are placed through this
    // warp.
    _warp.rect = {-size * pivot, size * (1.f - pivot)};

    _vertices.clear();
    if (!picture) {
        _bounds = {Vec2(_pose[3]), Vec2(_pose[3])};
        return;
    }
    _bounds = NO_BOUNDS;
    for (int row = 0; row <= _cells.y; ++row) {
        for (int column = 0; column <= _cells.x; ++column) {
            const Vec2 fraction = Vec2(column, row) / Vec2(_cells);
            const Vec2 point = _warp.Apply(_warp.rect.min + size * fraction).first;
            // Row 0 is the bottom edge, while the texture's second coordinate runs the other way.
            _vertices.push_back({point, Vec2(fraction.x, 1 - fraction.y), Color::White()});
            Include(_bounds, _pose * Vec4(point, 0, 1));
        }
    }
}

void CharacterModel::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("folders", _folders);
    fields.Optional("parameter", _parameters);
}

CharacterParameter* CharacterModel::Parameter(std::string_view name) {
    const auto found = std::ranges::find(_parameters, name, &CharacterParameter::name);
    return found == _parameters.end() ? nullptr : &*found;
}

void CharacterModel::Assemble() {
    _assembled = true;
    Collect(Object(), -1);
    for (const Node& node : _nodes) {
        if (!node.layer) continue;
        node.layer->Bind(*this);
        _drawOrder.push_back(node.layer);
    }
    // Being stable, the sort leaves layers of equal order as collected, so a parent is drawn
    // before its children.
    std::ranges::stable_sort(_drawOrder, {}, [](const auto& layer) { return layer->_order; });
}

void CharacterModel::Collect(const SceneObject& object, int parent) {
    for (const auto& child : object.ChildList()) {
        // A nested model is left to pose its own layers, and a branch without any renderer has
        // nothing to show.
        if (child->Get<CharacterModel>() || !child->GetInChildren<CharacterRenderer>()) continue;
        _nodes.push_back({child.get(), child->Get<CharacterRenderer>(), parent});
        // Parents are kept as indices because the list may move in memory as it grows.
        Collect(*child, static_cast<int>(_nodes.size()) - 1);
    }
}

void CharacterModel::EnsurePosed() {
    if (_posedFrame != Time::FrameCount()) ForceUpdate();
}

void CharacterModel::ForceUpdate() {
    if (!_assembled) Assemble();
    _posedFrame = Time::FrameCount();
    _bounds = {};
    const Node top;
    for (Node& node : _nodes) {
        if (!node.object) continue;
        const Node& parent = node.parent < 0 ? top : _nodes[node.parent];
        const Vec2 rest = node.object->LocalPosition();
        // A child sits on its parent's warped surface: it is carried along by the bend and turned
        // by the angle at that spot.
        const auto [position, turn] = parent.layer ? parent.layer->_warp.Apply(rest) : std::pair(rest, 0.f);
        node.pose =
            glm::scale(parent.pose * Placement(position, turn, Vec2(1)) * glm::mat4_cast(node.object->LocalRotation()),
                       node.object->LocalScale());
        // An inactive object is still posed, but its zero opacity passes on to everything below
        // it.
        node.opacity = node.object->ActiveSelf() ? parent.opacity : 0;
        if (!node.layer) continue;

        node.layer->Deform(node.pose, node.opacity);
        // Replaces the resting pose with the driven one, so children follow the parent's drives
        // too.
        node.pose = node.layer->_pose;
        node.opacity = node.layer->_posedOpacity;
        Include(_bounds, node.layer->_bounds.min);
        Include(_bounds, node.layer->_bounds.max);
    }
}

void CharacterModel::Draw(DrawList& list, const Mat4& toScreen) {
    // The last pose stands for the present one, with room for whatever has moved since.
    const Vec2 center = toScreen * Vec4(_bounds.Center(), 0, 1);
    const Vec2 size = _bounds.Size();
    // Uses the whole size to each side where half would enclose the box: at scale 1 a width of 100
    // reaches 101 from the centre.
    const Vec2 reach = glm::abs(Vec2(toScreen[0])) * size.x + glm::abs(Vec2(toScreen[1])) * size.y + 1.f;
    _offScreen = !Rect{center - reach, center + reach}.Overlaps({Vec2(0), list.Size()});
    if (_offScreen) return;

    // Comes after the test above, so a model off the screen costs no posing here.
    EnsurePosed();
    for (const Ref<CharacterRenderer>& layer : _drawOrder) {
        if (!layer || layer->_vertices.empty()) continue;
        const Color color = layer->_color.WithAlpha(layer->_color.a * layer->_posedOpacity);
        if (color.a > 0)
            list.AddMesh(layer->Picture(), layer->_vertices, layer->_indices, toScreen * layer->_pose, color);
    }
}
