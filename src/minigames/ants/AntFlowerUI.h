#pragma once

#include "ui/drag/DragJoy.h"
#include "ui/drag/DropObject.h"

class AntWeightUI;
class ChangeDolvoParameter;
class CharacterRenderer;
class MiniPoolMono;
class ParticleSystem;

/// Slots for drops of water. It takes drops only while it is part of the round being played.
class AntDropHolder : public DropObjectWithPoint {
public:
    bool CanDrop(DragObject* piece) override { return _inPlay && HaveFreePoint(piece); }
    void SetInPlay(bool inPlay) { _inPlay = inPlay; }

    int CountPoint() const { return static_cast<int>(ListPoint().size()); }
    /// The drops in its slots, in slot order.
    std::vector<Ref<AntWeightUI>> GetListAntWeight() const;
    /// Seats a drop that nobody is dragging; false when there is no room.
    bool Take(AntWeightUI& drop);
    void RemoveToPool(MiniPoolMono& pool);

protected:
    void OnSeated(DragObject* piece) override;

private:
    bool _inPlay = false;
};

/// The weights on one petal: a hidden one that it starts with, and those of its drops.
struct AntPetal {
    /// Raised whenever any petal gains or loses a drop.
    static inline Event<> OnChangePetalWeight;

    int AllWeight() const { return startWeight + weight; }

    int startWeight = 0;
    int weight = 0;
};

/// A petal that tilts by its total weight. At the round's target it lies level and glows.
class AntPetalUI : public AntDropHolder {
public:
    static inline Event<> OnCorretWeigh;

    void Describe(Fields& fields) override;

    /// Sets the hidden weight, and the total at which the petal is level.
    void InitAntPetal(int weight, int winWeight);
    const AntPetal& AntPental() const { return _antPetal; }
    bool IsLevel() const { return _antPetal.AllWeight() == _winWeight; }
    /// The ant's way over the petal, from the flower to the tip.
    const std::vector<Ref<SceneObject>>& ListPoints() const { return _listAntPoints; }

private:
    void OnSeated(DragObject* piece) override;
    void OnReleased(DragObject* piece) override;
    void ChangeWeight(int change);
    /// Tilts, bends and lights the petal for its total; at once when `seconds` is 0.
    void ShowWeight(float seconds);

    SideType _sideType = SideType::None;
    Ref<ChangeDolvoParameter> _changeDolvoParameter;
    Ref<ChangeDolvoParameter> _flowParameter;
    std::vector<Ref<SceneObject>> _listAntPoints;
    AntPetal _antPetal;
    int _winWeight = 1;
};

/// The leaf on which a round's drops wait.
class AntBackContainer : public AntDropHolder {
public:
    void Describe(Fields& fields) override;
    void SetBackGroundIsMirror(bool isMirror) { _backGround->SetEuler({0, isMirror ? 0 : 180, 0}); }

private:
    Ref<SceneObject> _backGround;
};

/// Tints layers of character models.
class ColorDolvoModel : public Component {
public:
    void Describe(Fields& fields) override;
    void SetColor(Color color);

private:
    std::vector<Ref<CharacterRenderer>> _dolvoRenderers;
};

/// A flower of the row, with a petal to each side. The last one carries the ant's home.
class AntFlowerUI : public Component {
public:
    void Describe(Fields& fields) override;

    AntPetalUI& LeftPental() const { return *_leftPental; }
    AntPetalUI& RightPental() const { return *_rightPental; }
    Ref<SceneObject> PositionForAnt() const { return _pointForAnt; }
    Ref<SceneObject> LastPositionForAnt() const { return _lastPointForAnt; }

    void ClearWeight(MiniPoolMono& pool);
    void SetFlowerColor(Color color) { _colorModel->SetColor(color); }
    void ActivateHome(bool value) { _home->SetActive(value); }
    void PlayParticle();

private:
    Ref<AntPetalUI> _leftPental;
    Ref<AntPetalUI> _rightPental;
    Ref<SceneObject> _pointForAnt;
    Ref<ColorDolvoModel> _colorModel;
    Ref<SceneObject> _home;
    Ref<SceneObject> _lastPointForAnt;
    Ref<ParticleSystem> _loveSystem;
};
