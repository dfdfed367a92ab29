#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class BoxCollider;
class CharacterRenderer;
class FlowerAnimation;

/// A layer of a flower model that sticks out until it is combed. It is as opaque as it is healthy.
class FlowerCurl : public Component {
public:
    /// Raised by the pass that combs it away.
    Event<> OnСombed;

    /// Takes the layer of its own object, and gives it a disabled collider unless it has one.
    void Init();
    /// The centre of its mesh in the world.
    Vec3 Position() const;
    bool IsCombed() const { return _health <= 0; }

    void ActivateBoxCurl(bool value);
    void ActivateCurls(bool value);
    void ResetHealth() { ActivateCurls(true); }
    void SetAlpha(float alpha);
    /// Takes `health` away.
    void ChangeHealth(float health);

private:
    Ref<BoxCollider> _boxCollider;
    Ref<CharacterRenderer> _dolvoRenderer;
    float _health = 1;
};

/// The curls of a flower model: the layers below it whose names contain `curleName`. They show while the flower's
/// combing need is due.
class FlowerCurls : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("curleName", _curleName); }

    const std::vector<Ref<FlowerCurl>>& ListCurls() const { return _listCurls; }
    void ActivateCurls(bool value);
    void ActivateBoxCurls(bool value);
    /// Shows the curls when the flower needs combing, and hides them otherwise.
    void MatchNeed();
    /// Makes a curl of every such layer that is none yet.
    void AddComponents();

private:
    void OnCreate() override { AddComponents(); }
    void OnStart() override { MatchNeed(); }

    std::string _curleName = "curle";
    std::vector<Ref<FlowerCurl>> _listCurls;
    Ref<FlowerAnimation> _flowerAnimation;
};
