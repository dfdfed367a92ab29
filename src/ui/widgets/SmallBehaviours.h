#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class CharacterRenderer;
class ParticleSystem;

/// Keeps an object just in front of the centre of a character's mesh.
class Center : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<SceneObject> _center;
    Ref<CharacterRenderer> _mesh;
};

/// Keeps its object level while what holds it turns: a number on a wheel reads the right way up wherever it stops.
class KeepUpright : public Component {
private:
    void OnLateUpdate() override;
};

/// Flips each listed object between shown and hidden.
class ShowHideInterface : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClick();

private:
    std::vector<Ref<SceneObject>> _container;
};

/// Fades the listed groups out while its own object is shown: a panel or an overlay hides what would show through it or
/// around its edges. It expects no other to fade the same groups meanwhile.
class FadeOutWhileShown : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { SetAlpha(0); }
    void OnDisable() override { SetAlpha(1); }
    void SetAlpha(float alpha);

    std::vector<Ref<CanvasGroup>> _groups;
};

/// Tells of presses on the collider of its object.
class ColliderOnMouseDown : public Component {
public:
    Event<> OnClick;

private:
    void OnCreate() override;
};

/// Tells when its object is disabled.
class OnDisableObject : public Component {
public:
    Event<> onDisable;

private:
    void OnDisable() override { onDisable.Raise(); }
};

/// Moves an object to another parent shortly after this one is disabled.
class ChangeParentOnDisable : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;

    Ref<SceneObject> par;
    Ref<SceneObject> child;
};

/// Lets a control hide or show this object.
class HideObjectByClick : public Component {
public:
    void Describe(Fields& fields) override;
    void Click() { Object().SetActive(false); }
    void ActivateObject() { Object().SetActive(true); }
};

/// Places a copy of a template at the world's origin when the scene starts.
class LoadObject : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("path", _path).Names("template"); }

private:
    void OnCreate() override { Resources::Load<SceneObject>(_path)->Clone()->SetPosition(Vec3(0)); }

    std::string _path;
};

/// Lets a control or an animation start a particle effect.
class PlayParticleSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();

private:
    Ref<ParticleSystem> _particleSystem;
};
