#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Drawable.h"

class CharacterModel;
class Sprite;

/// A character's "texture": folders of pictures that replace the layer pictures of the same names.
class CharacterSkin : public Settings {
public:
    void Describe(Fields& fields) override { fields.Required("folders", folders); }

    std::vector<std::string> folders;
};

/// A named number that poses a model. With `choices` it is the index of one of them, and picks pictures.
struct CharacterParameter {
    void Describe(Fields& fields);
    /// The value, held to the limits.
    float Clamped() const;

    std::string name;
    float value = 0;
    float min = -1;
    float max = 1;
    std::vector<std::string> choices;
};

/// One layer of a character, or, without a picture, a joint or a marker. Its object's placement is the rest pose,
/// which its drives change. The layers below it are carried along.
class CharacterRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Pictures that the skin lacks stay the model's own.
    void SetMainTexture(Ref<CharacterSkin> skin);

    /// The model above this layer; there must be one.
    CharacterModel& Model() const;
    /// The box around the posed mesh, in the space of the model's object. It is a point when there is no picture.
    Rect MeshBounds();
    /// The centre of the mesh bounds in the world.
    Vec3 WorldCenter();
    /// From this layer's posed space to that of the model's object.
    const Mat4& Pose();

private:
    friend class CharacterModel;

    /// What a parameter does to the layer at the value 1; other values do so in proportion.
    struct Drive {
        void Describe(Fields& fields);

        std::string by;
        /// When given, the effect grows from nothing to full between these two values, and no further.
        std::optional<Vec2> range;
        Vec2 move{0};
        float rotate = 0;
        Vec2 scale{1};
        float fade = 0;
        float bend = 0;
        float arch = 0;
        float stretch = 1;
        const CharacterParameter* parameter = nullptr;
    };

    /// The change of the layer's own shape. It displaces the layers below without distorting them.
    struct Warp {
        /// The warped point, and the angle in radians by which its surroundings are turned.
        std::pair<Vec2, float> Apply(Vec2 point) const;

        Rect rect;
        float bend = 0;
        float arch = 0;
        float stretch = 1;
    };

    void Bind(CharacterModel& model);
    void FindPictures();
    const Sprite* Picture() const;
    /// Applies the drives to a rest placement, and builds the mesh.
    void Deform(const Mat4& rest, float inheritedOpacity);
    void BuildMesh();

    std::string _picture;
    std::string _by;
    Color _color;
    float _opacity = 1;
    int _order = 0;
    std::vector<Drive> _drives;

    Ref<CharacterModel> _model;
    Ref<CharacterSkin> _skin;
    const CharacterParameter* _choice = nullptr;
    std::vector<Ref<Sprite>> _pictures;
    glm::ivec2 _cells{1};
    std::vector<int> _indices;

    Mat4 _pose{1};
    Warp _warp;
    float _posedOpacity = 1;
    std::vector<Vertex> _vertices;
    Rect _bounds;
};

/// A character made of the `CharacterRenderer` layers below its object, posed by named parameters. It is posed only
/// when it is seen or asked about, so one that stands off screen costs next to nothing.
class CharacterModel : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Null when the model has no parameter of that name.
    CharacterParameter* Parameter(std::string_view name);
    /// Poses the model now, for what reads its meshes later in this frame.
    void ForceUpdate();
    /// Says that parameters have changed, so that the next look at the meshes poses them again.
    void Invalidate() { _posedFrame = -1; }
    /// Whether the last frame found the model well outside the view.
    bool IsOffScreen() const { return _offScreen; }

    void Draw(DrawList& list, const Mat4& toScreen) override;

private:
    friend class CharacterRenderer;

    struct Node {
        Ref<SceneObject> object;
        Ref<CharacterRenderer> layer;
        int parent = -1;
        Mat4 pose{1};
        float opacity = 1;
    };

    void OnCreate() override { ForceUpdate(); }
    void Assemble();
    void Collect(const SceneObject& object, int parent);
    void EnsurePosed();

    std::vector<std::string> _folders;
    std::vector<CharacterParameter> _parameters;

    /// Parents come before their children.
    std::vector<Node> _nodes;
    std::vector<Ref<CharacterRenderer>> _drawOrder;
    Rect _bounds;
    std::int64_t _posedFrame = -1;
    bool _assembled = false;
    bool _offScreen = false;
};
